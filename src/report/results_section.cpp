/*
 * Turns a calculation's result into the results section, either as report lines or as the bare
 * field texts. Both ways share one set of bound line formats, so a value is rounded and laid out
 * alike in the two. The writer sends the lines to the report from top to bottom, while the
 * printers pass the field texts through the row schemas into the named members of PrintedResults.
 * A calculation stopped at the degree-days ends after GSOT in both.
 */
#include "report/results_section.h"

#include <array>

#include "notation/bound_format.h"
#include "report/layer_result_table.h"
#include "report/section_schemas.h"

namespace varmikon {
namespace {

// The section's lines bound to the types of their values once, at their first use.
struct ResultsLines {
  LineSchema<> banner{kResultsBanner};
  LineSchema<> sanitaryHeading{kSanitaryHeading};
  LineSchema<> surfaceHeading{kSurfaceHeading};
  LineSchema<float, std::int32_t, float, float> surfaceRow{kSurfaceRow};
  LineSchema<> surfaceBottom{kSurfaceBottom};
  // Values go to a format by position: RTR, RK, then TN. All three are floats, so the types would
  // not catch two of them swapped.
  LineSchema<float, float, float> sanitaryResults{kSanitaryResults};
  LineSchema<> economicHeading{kEconomicHeading};
  LineSchema<std::int32_t, float> heatingPeriod{kHeatingPeriod};
  LineSchema<std::int32_t> degreeDays{kDegreeDays};
  LineSchema<float> economicResistance{kEconomicResistance};
  LineSchema<float> recommendedThickness{kRecommendedThickness};
};

const ResultsLines& resultsLines() {
  // A function-local static is built once, on the first call, and the references handed out stay
  // valid until the program ends.
  static const ResultsLines lines;
  return lines;
}

// The lines that print values. The printer of the fields takes the same bound formats'
// field texts, which are the columns these lines hold.
std::vector<std::string> surfaceRowLines(const SurfaceRow& row) {
  // A row of .02, 13, 1497 and 85.905 prints as "  .02", "13", "1497." and "86.", by F5.2, I2,
  // F5.0 and F3.0.
  return resultsLines().surfaceRow.lines(row.AD, row.surfaceDegrees, row.E, row.surfaceHumidity);
}
// TN is the region's design outdoor temperature, which the search used.
std::vector<std::string> sanitaryLines(const SanitaryResult& sanitary, const Region& region) {
  return resultsLines().sanitaryResults.lines(sanitary.RTR, sanitary.RK, region.designOutdoorTemp);
}
std::vector<std::string> heatingPeriodLines(const Region& region) {
  return resultsLines().heatingPeriod.lines(region.heatingPeriodDays, region.heatingPeriodTemp);
}

}  // namespace

void writeSurfaceHeading(ReportFile& report) {
  report.writeLines(resultsLines().surfaceHeading.lines());
}

void writeSurfaceRow(ReportFile& report, const SurfaceRow& row) {
  report.writeLines(surfaceRowLines(row));
}

void writeSurfaceBottom(ReportFile& report) {
  report.writeLines(resultsLines().surfaceBottom.lines());
}

// Expects a calculation that computed its layers and does not test for it, unlike the printers
// below. The order of the calls is the order in which the report's reader takes the sections, so a
// line moved here must move there too.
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
  report.writeLines(sanitaryLines(result.sanitary, region));
  report.writeLines(lines.economicHeading.lines());
  report.writeLines(heatingPeriodLines(region));
  report.writeLines(lines.degreeDays.lines(economic.GSOT));
  // The section ends with the GSOT line here, and REK and ADU are not looked at.
  if (result.stop == CalculationStop::DegreeDaysOutsideTables) return;
  report.writeLines(lines.economicResistance.lines(economic.REK));
  report.writeLines(lines.recommendedThickness.lines(economic.ADU));
}

// The surface rows are added last, but they go into a list of their own, so the order of the two
// steps does not change the fields.
PrintedResults printResults(const DesignCase& designCase, const MaterialTable& materials,
                            const CalculationResult& result) {
  PrintedResults fields = printResultsButSurfaceRows(designCase, materials, result);
  printSurfaceRows(result, fields);
  return fields;
}

// Appends to the rows already in the fields, so a second call for the same result would double
// them. A calculation stopped at the degree-days still gets its rows, since the test asks just for
// computed layers.
void printSurfaceRows(const CalculationResult& result, PrintedResults& fields) {
  if (!result.layersComputed()) return;
  const ResultsLines& lines = resultsLines();
  fields.surfaceRows.reserve(fields.surfaceRows.size() + result.surfaceRows.size());
  for (const SurfaceRow& row : result.surfaceRows) {
    PrintedSurfaceRow& printedRow = fields.surfaceRows.emplace_back();
    // The schema matches columns to members by position and throws std::logic_error if their
    // counts differ.
    kSurfaceRowSchema.fill(printedRow, lines.surfaceRow.printedFields(row.AD, row.surfaceDegrees,
                                                                      row.E, row.surfaceHumidity));
  }
}

PrintedResults printResultsButSurfaceRows(const DesignCase& designCase,
                                          const MaterialTable& materials,
                                          const CalculationResult& result) {
  PrintedResults fields;
  // Without computed layers the fields go back as constructed, with no text filled in.
  if (!result.layersComputed()) return fields;
  using PR = PrintedResults;
  const ResultsLines& lines = resultsLines();
  const Region& region = designCase.region;
  PrintedLayer insulation;
  // AD is taken from the thickness column of the insulation layer's row, so the whole row is laid
  // out for the sake of one field.
  kLayerRowSchema.fill(insulation, layerRowFields(designCase, materials, designCase.insulationLayer,
                                                  result.sanitary.AD));
  fields.AD = insulation.thickness;
  const SanitaryResult& sanitary = result.sanitary;
  kSanitaryResultsSchema<PR>.fill(fields, lines.sanitaryResults.printedFields(
                                              sanitary.RTR, sanitary.RK, region.designOutdoorTemp));
  kHeatingPeriodSchema<PR>.fill(fields, lines.heatingPeriod.printedFields(
                                            region.heatingPeriodDays, region.heatingPeriodTemp));
  const EconomicResult& economic = result.economic;
  kDegreeDaysSchema<PR>.fill(fields, lines.degreeDays.printedFields(economic.GSOT));
  // Set after GSOT is filled, so a stopped calculation still carries every field up to the
  // degree-days, while those of REK and ADU keep their initial state.
  fields.stopped = result.stop == CalculationStop::DegreeDaysOutsideTables;
  if (fields.stopped) return fields;
  kEconomicResistanceSchema<PR>.fill(fields, lines.economicResistance.printedFields(economic.REK));
  kRecommendedThicknessSchema<PR>.fill(fields,
                                       lines.recommendedThickness.printedFields(economic.ADU));
  return fields;
}

}  // namespace varmikon
