/*
 * Draws the screen in two layers: texts placed by row and column, then formatted lines that scroll
 * the screen, then the pause. The placed texts have to come first, since they move up with the
 * scroll: the name box placed on rows 9 to 11 is seen on rows 2 to 4 at the pause.
 */
#include "screens/introduction_screen.h"

#include "codepage/cp866.h"
#include "screens/continue_message.h"
#include "screens/positioned_text.h"

namespace varmikon {
namespace {

constexpr int kBlack = 0;

// Column 19 is also where the frame of kDialogBox stands: the first blank of its 18X goes to the
// carriage control, the other 17 fill columns 1 to 17, and the quoted blank takes column 18.
constexpr PositionedText kNameBox[] = {
    {9, 19, 13, "╔═════════════════════════════════════════╗"},
    {10, 19, 13, R"(║         ПРОГРАММА   " VARMIKON"         ║)"},
    {11, 19, 13, "╚═════════════════════════════════════════╜"},
};

constexpr PositionedText kFeatures[] = {
    {13, 19, 11, " - ОПРЕДЕЛЕНИЕ ТРЕБУЕМОЙ ТОЛЩИНЫ УТЕПЛИТЕЛЯ"},
    {14, 19, 11, "   ДЛЯ   ЗАДАННОГО   РАЙОНА   СТРОИТЕЛЬСТВА"},
    {16, 19, 11, " - ОПРЕДЕЛЕНИЕ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОГО"},
    {17, 19, 11, "           СОПРОТИВЛЕНИЯ ТЕПЛОПЕРЕДАЧЕ     "},
};

// Formatted lines keep the colours of the cleared screen: black on light grey.
const LineFormat kDialogBox(R"(/,
  18X, " ┌────────────────────────────────────────────┐", /,
  18X, " │                                            │", /,
  18X, " │   ПРОГРАММА РАБОТАЕТ В ДИАЛОГОВОМ РЕЖИМЕ.  │", /,
  18X, " │         -------------------------          │", /,
  18X, " │         ДЛЯ ВВОДА ИСХОДНЫХ ДАННЫХ          │", /,
  18X, " │      НЕОБХОДИМО НАБРАТЬ НА КЛАВИАТУРЕ      │", /,
  18X, " │         НУЖНУЮ   ЦИФРУ  ИЛИ ТЕКСТ          │", /,
  18X, " │      И ЗАТЕМ НАЖАТЬ КЛАВИШУ ", '"', " ENTER ", '"', "      │", /,
  18X, " │                                            │", /,
  18X, " └────────────────────────────────────────────┘")"_format);

const LineFormat kTwoEmptyLines("/"_format);

}  // namespace

void showIntroductionScreen(Console& console) {
  // Cleared before the background is set: the other way round the whole screen would turn black,
  // not only the cells under the placed texts.
  console.clearScreen();
  console.setBackColor(kBlack);
  for (const auto& text : kNameBox) placeText(console, text);
  console.setBackColor(kBlack);
  for (const auto& text : kFeatures) placeText(console, text);
  // These lines run past row 25: the screen moves up seven rows by the time the pause waits.
  console.writeLines(kDialogBox);
  console.writeLines(kTwoEmptyLines);
  console.pause(continueWorkMessage());
}

}  // namespace varmikon
