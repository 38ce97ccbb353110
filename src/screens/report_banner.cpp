/*
 * Writes the fixed banner format to the report, with no values to fill in.
 */
#include "screens/report_banner.h"

namespace varmikon {
void writeReportBanner(ReportFile& report) { report.writeLines(kReportBanner); }

}  // namespace varmikon
