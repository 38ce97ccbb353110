#pragma once
// Shows the title, introduction and notice screens and writes the report's banner.

#include "screen/console.h"
#include "files/report_file.h"

namespace varmikon {

void showTitleScreens(Console& console, ReportFile& report);

}  // namespace varmikon
