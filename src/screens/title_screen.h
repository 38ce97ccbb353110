#pragma once
// The first screen: the department, the program's name in block letters, the subject and
// the version; closed by a pause.

#include "screen/console.h"

namespace varmikon {

// Starts in the initial colours, grey on black. Leaves black on light grey as the current
// colours, those of the version bar, and a formatted line open.
void showTitleScreen(Console& console);

}  // namespace varmikon
