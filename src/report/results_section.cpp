#include "report/results_section.h"

#include <array>

#include "notation/bound_format.h"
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

// The section's lines bound to the types of their values once, at their first use.
struct ResultsLines {
  LineSchema<> banner{kResultsBanner};
  LineSchema<> sanitaryHeading{kSanitaryHeading};
  LineSchema<> surfaceHeading{kSurfaceHeading};
  LineSchema<float, std::int32_t, float, float> surfaceRow{kSurfaceRow};
  LineSchema<> surfaceBottom{kSurfaceBottom};
  LineSchema<float, float, float> sanitaryResults{kSanitaryResults};
  LineSchema<> economicHeading{kEconomicHeading};
  LineSchema<std::int32_t, float> heatingPeriod{kHeatingPeriod};
  LineSchema<std::int32_t> degreeDays{kDegreeDays};
  LineSchema<float> economicResistance{kEconomicResistance};
  LineSchema<float> recommendedThickness{kRecommendedThickness};
};

const ResultsLines& resultsLines() {
  static const ResultsLines lines;
  return lines;
}

}  // namespace

void writeSurfaceHeading(ReportFile& report) {
  report.writeLines(resultsLines().surfaceHeading.lines());
}

void writeSurfaceRow(ReportFile& report, const SurfaceRow& row) {
  report.writeLines(
      resultsLines().surfaceRow.lines(row.AD, row.surfaceDegrees, row.E, row.surfaceHumidity));
}

void writeSurfaceBottom(ReportFile& report) {
  report.writeLines(resultsLines().surfaceBottom.lines());
}

void writeResultsSection(ReportFile& report, const DesignCase& designCase,
                         const MaterialTable& materials, const CalculationResult& result) {
  const EconomicResult& economic = result.economic;
  const Region& region = designCase.region;
  const ResultsLines& lines = resultsLines();
  report.writeLines(lines.banner.lines());
  report.writeLines(lines.sanitaryHeading.lines());
  writeSurfaceHeading(report);
  for (const SurfaceRow& row : result.surfaceRows) writeSurfaceRow(report, row);
  writeSurfaceBottom(report);
  writeLayerResultTable(report, designCase, materials, result.sanitary.AD);
  report.writeLines(lines.sanitaryResults.lines(result.sanitary.RTR, result.sanitary.RK,
                                                region.designOutdoorTemp));
  report.writeLines(lines.economicHeading.lines());
  report.writeLines(lines.heatingPeriod.lines(region.heatingPeriodDays, region.heatingPeriodTemp));
  report.writeLines(lines.degreeDays.lines(economic.GSOT));
  if (result.stop == CalculationStop::DegreeDaysOutsideTables) return;
  report.writeLines(lines.economicResistance.lines(economic.REK));
  report.writeLines(lines.recommendedThickness.lines(economic.ADU));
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
