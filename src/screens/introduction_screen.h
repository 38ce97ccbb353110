#pragma once
// The second screen: the name box, what the program computes and how the dialog works;
// closed by a pause.

#include "screen/console.h"

namespace varmikon {

// Clears in the current colours, which the title screen left black on light grey, so the
// whole screen but the positioned texts is light grey.
void showIntroductionScreen(Console& console);

}  // namespace varmikon
