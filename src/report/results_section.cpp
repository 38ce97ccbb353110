#include "report/results_section.h"

#include <array>

#include "notation/format_match.h"
#include "report/layer_result_table.h"

namespace varmikon {
namespace {

// The values of each line, in the order of its format: the writer and the printer of the
// fields take them from here alike.
std::array<FieldValue, 4> surfaceRowValues(const SurfaceRow& row) {
  return {row.AD, row.ITPOV, row.E, row.FVP};
}
// TN is the region's design outdoor temperature, which the search used.
std::array<FieldValue, 3> sanitaryValues(const SanitaryResult& sanitary, const Region& region) {
  return {sanitary.RTR, sanitary.RK, region.designOutdoorTemp};
}
std::array<FieldValue, 2> heatingPeriodValues(const Region& region) {
  return {region.heatingPeriodDays, region.heatingPeriodTemp};
}

template <size_t N>
std::vector<std::string> printed(const LineFormat& format, const std::array<FieldValue, N>& values) {
  return printedFields(format, values);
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
  for (const SurfaceRow& row : result.surfaceRows) {
    const auto columns = printed(kSurfaceRow, surfaceRowValues(row));
    fields.surfaceRows.push_back({columns.at(0), columns.at(1), columns.at(2), columns.at(3)});
  }
  const int k = designCase.insulationLayer;
  fields.AD = printed(kLayerTableRow, layerRowValues(designCase, materials, k, result.sanitary.AD))
                  .at(2);
  const auto sanitary = printed(kSanitaryResults, sanitaryValues(result.sanitary, designCase.region));
  fields.RTR = sanitary.at(0);
  fields.RK = sanitary.at(1);
  fields.TN = sanitary.at(2);
  const auto period = printed(kHeatingPeriod, heatingPeriodValues(designCase.region));
  fields.ZOT = period.at(0);
  fields.TOT = period.at(1);
  fields.GSOT = printedFields(kDegreeDays, {result.economic.GSOT}).at(0);
  fields.stopped = result.stop == CalculationStop::DegreeDaysOutsideTables;
  if (fields.stopped) return fields;
  fields.REK = printedFields(kEconomicResistance, {result.economic.REK}).at(0);
  fields.ADU = printedFields(kRecommendedThickness, {result.economic.ADU}).at(0);
  return fields;
}

}  // namespace varmikon
