/*
 * Paints the notice in a fixed order: a clear in grey on black, a red bar on row 3 made of three
 * placed pieces, then one block of formatted lines, then a pause that holds it until answered. The
 * bar goes through placeText, which moves the cursor itself, while the notice carries on from
 * where the last piece left the cursor, so the two cannot be swapped.
 */
#include "screens/notice_screen.h"

#include "codepage/cp866.h"
#include "screens/continue_message.h"
#include "screens/positioned_text.h"

namespace varmikon {
namespace {

constexpr int kGrey = 7;
constexpr int kBlack = 0;
// AnsiRenderer keeps the low three bits of a background, and 12 & 7 = 4 is red in its table.
constexpr int kBarBackground = 12;  // shows as red

// The bar's three pieces leave column 50 black between the heading and the right part.
constexpr PositionedText kHeadingBar[] = {
    {3, 11, 15, "                         "},
    {3, 36, 15, "* ВНИМАНИЕ * !"},
    {3, 51, 15, "                        "},
};

// Grey on black from column 12, rows 6 to 22; the screen does not scroll.
const LineFormat kNotice(R"(/, /,
  12X, "НА ОСНОВАНИИ СНиП II-3-79** ", '"', " СТРОИТЕЛЬНАЯ  ТЕПЛОТЕХНИКА ", '"', /,
  12X, "И СНиП 2.01.01-82 ", '"', "СТРОИТЕЛЬНАЯ КЛИМАТОЛОГИЯ И ГЕОФИЗИКА", '"', /,
  12X, "В ПРОГРАММУ ВВЕДЕНА СОКРАЩЕННАЯ БАЗА ДАННЫХ:            ", /,
  /,
  12X, "РАЗДЕЛ 1 - РАСЧЕТНЫЕ ПАРАМЕТРЫ НАРУЖНОГО ВОЗДУХА         ", /,
  12X, "           ДЛЯ  ЗАДАННОГО  РАЙОНА  СТРОИТЕЛЬСТВА         ", /,
  12X, "           ( СНиП 2.01.01-82 )                           ", /,
  12X, "РАЗДЕЛ 2 - РАСЧЕТНАЯ   ТЕМПЕРАТУРА    tв                 ", /,
  12X, "           И ОТНОСИТЕЛЬНАЯ  ВЛАЖНОСТЬ fв                 ", /,
  12X, "           ВНУТРЕННЕГО ВОЗДУХА ПОМЕЩЕНИЯ                 ", /,
  12X, "           В   ХОЛОДНЫЙ   ПЕРИОД   ГОДА.                 ", /,
  12X, "           ВЛАЖНОСТНЫЙ  РЕЖИМ  ПОМЕЩЕНИЙ                 ", /,
  12X, "           (нормы проектирования соответствующих         ", /,
  12X, "            зданий и сооружений, СНиП II-3-79**)         ", /,
  12X, "РАЗДЕЛ 3 - ТЕПЛОТЕХНИЧЕСКИЕ   ПОКАЗАТЕЛИ                 ", /,
  12X, "           СТРОИТЕЛЬНЫХ       МАТЕРИАЛОВ                 ", /,
  12X, "           ( СНиП II-3-79* )                             ", /)"_format);

}  // namespace

void showNoticeScreen(Console& console) {
  console.setTextColor(kGrey);
  console.setBackColor(kBlack);
  console.clearScreen();
  // Set after the clear, so that the screen around the bar stays black, and only once, because
  // placeText changes the text colour but not the background.
  console.setBackColor(kBarBackground);
  for (const auto& text : kHeadingBar) placeText(console, text);
  console.writeLines(kNotice);
  console.pause(continueWorkMessage());
}

}  // namespace varmikon
