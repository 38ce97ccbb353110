#pragma once
// The third screen: the building norms behind the built-in reference data; closed by a
// pause.

#include "screen/console.h"

namespace varmikon {

// Leaves white on red as the current colours, those of the heading bar.
void showNoticeScreen(Console& console);

}  // namespace varmikon
