#include "report/results_section.h"

#include <array>

#include "report/layer_result_table.h"
#include "report/section_schemas.h"

namespace varmikon {
namespace {

// The values of each line, in the order of its format: the writer and the printer of the
// fields take them from here alike.
std::array<FieldValue, 4> surfaceRowValues(const SurfaceRow& row) {
  return {row.AD, row.surfaceDegrees, row.E, row.surfaceHumidity};
}
// TN is the region's design outdoor temperature, which the search used.
std::array<FieldValue, 3> sanitaryValues(const SanitaryResult& sanitary, const Region& region) {
  return {sanitary.RTR, sanitary.RK, region.designOutdoorTemp};
}
std::array<FieldValue, 2> heatingPeriodValues(const Region& region) {
  return {region.heatingPeriodDays, region.heatingPeriodTemp};
}

}  // namespace

void writeSurfaceHeading(ReportFile& report) { report.writeLines(kSurfaceHeading); }

void writeSurfaceRow(ReportFile& report, const SurfaceRow& row) {
  report.writeLines(kSurfaceRow, surfaceRowValues(row));
}

void writeSurfaceBottom(ReportFile& report) { report.writeLines(kSurfaceBottom); }

void writeResultsSection(ReportFile& report, const DesignCase& designCase,
                         const MaterialTable& materials, const CalculationResult& result) {
  const EconomicResult& economic = result.economic;
  report.writeLines(kResultsBanner);
  report.writeLines(kSanitaryHeading);
  writeSurfaceHeading(report);
  for (const SurfaceRow& row : result.surfaceRows) writeSurfaceRow(report, row);
  writeSurfaceBottom(report);
  writeLayerResultTable(report, designCase, materials, result.sanitary.AD);
  report.writeLines(kSanitaryResults, sanitaryValues(result.sanitary, designCase.region));
  report.writeLines(kEconomicHeading);
  report.writeLines(kHeatingPeriod, heatingPeriodValues(designCase.region));
  report.writeLines(kDegreeDays, {economic.GSOT});
  if (result.stop == CalculationStop::DegreeDaysOutsideTables) return;
  report.writeLines(kEconomicResistance, {economic.REK});
  report.writeLines(kRecommendedThickness, {economic.ADU});
}

PrintedResults printResults(const DesignCase& designCase, const MaterialTable& materials,
                            const CalculationResult& result) {
  PrintedResults fields;
  if (!result.layersComputed()) return fields;
  using PR = PrintedResults;
  for (const SurfaceRow& row : result.surfaceRows) {
    PrintedSurfaceRow& printedRow = fields.surfaceRows.emplace_back();
    kSurfaceRowSchema.print(printedRow, surfaceRowValues(row));
  }
  PrintedLayer insulation;
  kLayerRowSchema.print(insulation, layerRowValues(designCase, materials,
                                                   designCase.insulationLayer, result.sanitary.AD));
  fields.AD = insulation.thickness;
  kSanitaryResultsSchema<PR>.print(fields, sanitaryValues(result.sanitary, designCase.region));
  kHeatingPeriodSchema<PR>.print(fields, heatingPeriodValues(designCase.region));
  const EconomicResult& economic = result.economic;
  kDegreeDaysSchema<PR>.print(fields, std::array<FieldValue, 1>{economic.GSOT});
  fields.stopped = result.stop == CalculationStop::DegreeDaysOutsideTables;
  if (fields.stopped) return fields;
  kEconomicResistanceSchema<PR>.print(fields, std::array<FieldValue, 1>{economic.REK});
  kRecommendedThicknessSchema<PR>.print(fields, std::array<FieldValue, 1>{economic.ADU});
  return fields;
}

}  // namespace varmikon
