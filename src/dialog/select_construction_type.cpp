#include "dialog/select_construction_type.h"

#include <array>
#include <string>

#include "codepage/cp866.h"
#include "dialog/numbered_choice.h"
#include "dialog/prompt_question.h"
#include "refdata/room.h"

namespace varmikon {
namespace {

const LineFormat kMenu(R"(/, /, /, /, /, 18X, "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ", /, /,
  18X, "- НАРУЖНАЯ СТЕНА                     - 1", /,
  18X, "- ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ  - 2", /,
  18X, "- ПЕРЕКРЫТИЕ НАД ПРОЕЗДАМИ,             ", /,
  18X, "  ХОЛОДНЫМИ ПОДВАЛАМИ И  ПОДПОЛЬЯМИ  - 3", /)");
// After a refused number the menu stays on the screen; only its question comes again.
const LineFormat kTypePromptAgain(R"(18X, "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ")");
const LineFormat kTypeEcho(R"(/, 18X, "ТИП КОНСТРУКЦИИ - ", I1)");

// The report spells КОHСТРУКЦИИ with a Latin H, as the printed forms always have.
const LineFormat kReportElement(R"(/, 12X, "ТИП КОHСТРУКЦИИ - ", A50)");
const LineFormat kReportDt(R"(12X, "НОРМАТИВНЫЙ ТЕМПЕРАТУРНЫЙ ПЕРЕПАД DT = ", F3.1, " C")");

constexpr int kTypeCount = 3;

// The element's name for the report, blank-padded to 50 characters.
std::string elementNameOf(int type) {
  static const std::array<std::string, kTypeCount> names = {
      cp("НАРУЖНАЯ СТЕНА"), cp("ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ"),
      cp("ПЕРЕКРЫТИЕ НАД ХОЛОДНЫМИ ПОДВАЛАМИ И ПОДПОЛЬЯМИ")};
  std::string name = names.at(static_cast<size_t>(type - 1));
  name.resize(50, ' ');
  return name;
}

// Normative temperature difference between the room air and the inner surface, °C,
// by room group (rows) and construction type (columns).
float normativeDt(int roomGroup, int type) {
  static constexpr float table[3][kTypeCount] = {
      {4.0f, 3.0f, 2.0f}, {4.5f, 4.0f, 2.5f}, {8.0f, 7.0f, 2.5f}};
  return table[roomGroup - 1][type - 1];
}

// One pass: the menu, the type typed and echoed below it.
std::int32_t askType(Console& console, std::int32_t previous) {
  console.clearScreen();
  console.writeLines(kMenu);
  const std::int32_t type = readNumberUpTo(console, kTypeCount, previous,
                                           promptQuestion(console, kTypePromptAgain));
  console.writeLines(kTypeEcho, {type});
  return type;
}

}  // namespace

void selectConstructionType(DesignCase& designCase, Console& console, ReportFile& report) {
  std::int32_t type = 0;
  do {
    type = askType(console, type);
    designCase.elementName = elementNameOf(type);
  } while (console.askChange() == 1);  // here only 1 asks for a change
  designCase.constructionType = type;
  report.writeLines(kReportElement, {designCase.elementName});
  designCase.dt = normativeDt(roomGroupOf(designCase.roomNumber), type);
  report.writeLines(kReportDt, {designCase.dt});
  console.clearScreen();
}

}  // namespace varmikon
