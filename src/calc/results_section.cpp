#include "calc/results_section.h"

namespace varmikon {
void writeResultsBanner(ReportFile& report) { report.writeLines(kResultsBanner); }

void writeSanitaryHeading(ReportFile& report) { report.writeLines(kSanitaryHeading); }

void writeSanitaryResults(ReportFile& report, const SanitaryResult& sanitary) {
  report.writeLines(kSanitaryResults, {sanitary.RTR, sanitary.RK, sanitary.TN});
}

void writeEconomicHeading(ReportFile& report, const Region& region) {
  report.writeLines(kEconomicHeading);
  report.writeLines(kHeatingPeriod, {region.heatingPeriodDays, region.heatingPeriodTemp});
}

void writeDegreeDays(ReportFile& report, std::int32_t GSOT) {
  report.writeLines(kDegreeDays, {GSOT});
}

void writeEconomicResistance(ReportFile& report, float REK) {
  report.writeLines(kEconomicResistance, {REK});
}

void writeRecommendedThickness(ReportFile& report, float ADU) {
  report.writeLines(kRecommendedThickness, {ADU});
}

}  // namespace varmikon
