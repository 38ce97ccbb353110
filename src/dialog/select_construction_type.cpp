#include "dialog/select_construction_type.h"

#include <array>
#include <string>

#include "codepage/cp866.h"
#include "dialog/numbered_choice.h"
#include "dialog/prompt_question.h"
#include "norms/room_classes.h"
#include "norms/temperature_difference.h"
#include "report/input_sections.h"

namespace varmikon {
namespace {

const LineFormat kMenu(R"(/, /, /, /, /, 18X, "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ", /, /,
  18X, "- НАРУЖНАЯ СТЕНА                     - 1", /,
  18X, "- ПОКРЫТИЕ ИЛИ ЧЕРДАЧНОЕ ПЕРЕКРЫТИЕ  - 2", /,
  18X, "- ПЕРЕКРЫТИЕ НАД ПРОЕЗДАМИ,             ", /,
  18X, "  ХОЛОДНЫМИ ПОДВАЛАМИ И  ПОДПОЛЬЯМИ  - 3", /)"_format);
// After a refused number the menu stays on the screen; only its question comes again.
const LineFormat kTypePromptAgain(R"(18X, "*?* ВВЕДИТЕ ТИП КОНСТРУКЦИИ")"_format);
const LineFormat kTypeEcho(R"(/, 18X, "ТИП КОНСТРУКЦИИ - ", I1)"_format);

// One pass: the menu, the type typed and echoed below it.
std::int32_t askType(Console& console, std::int32_t previous) {
  console.clearScreen();
  console.writeLines(kMenu);
  const std::int32_t type = readNumberUpTo(console, kConstructionTypes, previous,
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
  designCase.dt = normativeDt(roomGroupOf(designCase.roomNumber), type);
  writeConstructionLines(report, designCase.elementName, designCase.dt);
  console.clearScreen();
}

}  // namespace varmikon
