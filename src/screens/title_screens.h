#pragma once
// The title, introduction and notice screens, each shown until its pause is answered.

#include "screen/console.h"

namespace varmikon {

void showTitleScreens(Console& console);

// The plain screen, grey on black, that the reference lists after the title screens start on.
void startPlainScreen(Console& console);

}  // namespace varmikon
