#pragma once
// The last screen of a normal run: where the report is, and a pause.

#include "screen/console.h"

namespace varmikon {

void showClosingScreen(Console& console);

}  // namespace varmikon
