#pragma once
// The fixed lines of the results section of the report, each group one writeLines.

#include <cstdint>

#include "model/sanitary_result.h"
#include "files/report_file.h"
#include "refdata/region.h"

namespace varmikon {

// The banner and the heading of section I, before the surface table.
void writeResultsBanner(ReportFile& report);
void writeSanitaryHeading(ReportFile& report);
// RTR, RK and TN, after the layer table.
void writeSanitaryResults(ReportFile& report, const SanitaryResult& sanitary);
// The heading of section II and the heating period of the region.
void writeEconomicHeading(ReportFile& report, const Region& region);
void writeDegreeDays(ReportFile& report, std::int32_t GSOT);
void writeEconomicResistance(ReportFile& report, float REK);
// The last line of the report.
void writeRecommendedThickness(ReportFile& report, float ADU);

}  // namespace varmikon
