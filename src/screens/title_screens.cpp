/*
 * Runs the three opening screens one after another, each returning once its pause is answered. The
 * plain screen is a separate step that the caller takes afterwards.
 */
#include "screens/title_screens.h"

#include "screens/introduction_screen.h"
#include "screens/notice_screen.h"
#include "screens/title_screen.h"

namespace varmikon {
namespace {

constexpr int kGrey = 7;
constexpr int kBlack = 0;

}  // namespace

void showTitleScreens(Console& console) {
  showTitleScreen(console);
  showIntroductionScreen(console);
  showNoticeScreen(console);
}

void startPlainScreen(Console& console) {
  // The notice screen leaves white on red, so both colours are set before the clear.
  console.setBackColor(kBlack);
  console.setTextColor(kGrey);
  console.clearScreen();
}

}  // namespace varmikon
