#include "dialog/identify_student.h"

#include <string>

#include "codepage/cp866.h"
#include "report/input_sections.h"

namespace varmikon {
namespace {

const std::string kStartBar = cp("  НАЧАЛО ВВОДА ИСХОДНЫХ ДАННЫХ");

const LineFormat kStudentPrompt(R"(/, /, /, /, 12X, "Ф.И.О., факультет, курс, группа")"_format);

const LineFormat kTitlePrompt(R"(/, /,
  12X, "Hазвание задания -  трехслойная   панель  с   утеплителем,", /,
  12X, "монолитная стена из керамзитобетона, утепленное перекрытие", /,
  12X, "по ребристым плитам и т.д.", /, /,
  12X, "* ТЕКСТ не должен содержать более 70 символов ! *", /)"_format);

// The title question in its own words, for an error line; its prompt ends in a warning.
const std::string kTitleQuestion = cp("Hазвание задания");

const LineFormat kTitleHeading(R"(/, /, /, /, 12X, " ВАШЕ ЗАДАНИЕ:", /)"_format);
// The blank is the carriage control, so the title fills columns 1 to 80.
const LineFormat kTitleEcho(R"(1X, A80)"_format);

// The white-on-red bar that opens the input part of the dialog.
void showStartBar(Console& console) {
  console.setBackColor(4);
  console.setTextColor(15);
  console.setTextPosition(3, 22);
  console.putText(kStartBar);
}

// One pass of the title question: asked, then shown alone on a cleared screen.
void askTitle(DesignCase& designCase, Console& console) {
  console.writeLines(kTitlePrompt);
  designCase.assignmentTitle = console.readTextLine(80, kTitleQuestion);
  console.setBackColor(0);
  console.setTextColor(7);
  console.clearScreen();
  console.writeLines(kTitleHeading);
  console.writeLines(kTitleEcho, {designCase.assignmentTitle});
}

}  // namespace

void identifyStudent(DesignCase& designCase, Console& console, ReportFile& report) {
  showStartBar(console);
  console.writeLines(kStudentPrompt);
  designCase.studentLine = console.readTextLine(80);
  // The student line goes in at once; only the accepted title follows it.
  writeIdentificationLine(report, designCase.studentLine);
  do {
    askTitle(designCase, console);
  } while (console.askChange() != 0);
  writeIdentificationLine(report, designCase.assignmentTitle);
}

}  // namespace varmikon
