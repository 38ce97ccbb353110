#include "screens/closing_screen.h"

#include <string_view>

#include "codepage/cp866.h"
#include "screens/positioned_text.h"

namespace varmikon {
namespace {

constexpr int kRedBackground = 12;  // shows as red
constexpr int kWhite = 15;

// 38 characters: 11 blanks, the words, 12 blanks.
constexpr std::string_view kFinished = "           РАСЧЕТ ЗАКОНЧЕН            ";

// 55 characters; "PE" of the first word, "OUT", the "H" and "ENTER" are Latin.
constexpr std::string_view kWhereIsTheReport =
    R"(           PEЗУЛЬТАТ - В ФАЙЛЕ OUT.  HАЖМИТЕ " ENTER " )";

}  // namespace

void showClosingScreen(Console& console) {
  console.clearScreen();
  console.setBackColor(kRedBackground);
  console.setTextColor(kWhite);
  console.setTextPosition(11, 12);
  console.putText(cp(kFinished));
  console.writeLines(kTwoLinesDown);
  console.lastPause(cp(kWhereIsTheReport));
}

}  // namespace varmikon
