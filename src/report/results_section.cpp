#include "report/results_section.h"

#include "report/layer_result_table.h"

namespace varmikon {

void writeSurfaceHeading(ReportFile& report) { report.writeLines(kSurfaceHeading); }

void writeSurfaceRow(ReportFile& report, const SurfaceRow& row) {
  report.writeLines(kSurfaceRow, {row.AD, row.ITPOV, row.E, row.FVP});
}

void writeSurfaceBottom(ReportFile& report) { report.writeLines(kSurfaceBottom); }

void writeResultsSection(ReportFile& report, const DesignCase& designCase,
                         const MaterialTable& materials, const CalculationResult& result) {
  const SanitaryResult& sanitary = result.sanitary;
  const EconomicResult& economic = result.economic;
  report.writeLines(kResultsBanner);
  report.writeLines(kSanitaryHeading);
  writeSurfaceHeading(report);
  for (const SurfaceRow& row : result.surfaceRows) writeSurfaceRow(report, row);
  writeSurfaceBottom(report);
  writeLayerResultTable(report, designCase, materials, sanitary.AD);
  report.writeLines(kSanitaryResults, {sanitary.RTR, sanitary.RK, sanitary.TN});
  report.writeLines(kEconomicHeading);
  report.writeLines(kHeatingPeriod,
                    {designCase.region.heatingPeriodDays, designCase.region.heatingPeriodTemp});
  report.writeLines(kDegreeDays, {economic.GSOT});
  if (result.stop == CalculationStop::DegreeDaysOutsideTables) return;
  report.writeLines(kEconomicResistance, {economic.REK});
  report.writeLines(kRecommendedThickness, {economic.ADU});
}

}  // namespace varmikon
