/*
 * Tests a report's recorded inputs against each other and returns the mismatches in the order the
 * checks run. Expected values come from other recorded fields or from the norms, as text in the
 * report's own form, so strings are compared rather than numbers. Fields of a section count only
 * when the report holds that section.
 */
#include "review/recorded_inputs.h"

#include "codepage/cp866.h"
#include "norms/operating_conditions.h"
#include "norms/room_classes.h"
#include "norms/temperature_difference.h"
#include "notation/format_match.h"
#include "refdata/room.h"
#include "report/input_sections.h"
#include "review/printed_number.h"

namespace varmikon {
namespace {

// A field that holds no whole number, asterisks included, counts as 0.
int wholeOf(const std::string& field) { return readPrintedWhole(field).value_or(0); }

void expectSame(std::vector<Difference>& differences, const char* quantity,
                const std::string& printed, const std::string& expected) {
  // Padding takes part in the comparison; only the texts put in the difference are trimmed.
  if (printed != expected)
    differences.push_back({cp(quantity), trimmed(printed), trimmed(expected)});
}

}  // namespace

std::vector<Difference> crossCheckInputs(const RecordedReport& report,
                                         std::optional<int> roomNumber) {
  std::vector<Difference> differences;
  if (report.holds(ReportSection::ConstructionType) && roomNumber) {
    const auto dt = printedFields(kDtReportLine,
                                  {normativeDt(roomGroupOf(*roomNumber), report.constructionType)});
    expectSame(differences, "DT", report.dt, dt.at(0));
  }
  if (!report.holds(ReportSection::MaterialsTable)) return differences;
  // The materials section repeats the region's zone and the room's regime.
  expectSame(differences, "зона влажности", report.zone, report.humidityZone);
  expectSame(differences, "влажностный режим", report.regime, report.humidityRegime);
  const int zone = wholeOf(report.zone);
  const int regime = wholeOf(report.regime);
  const auto lines = printedFields(kZoneReportLine, {std::int32_t{zone}, zoneText(zone)});
  expectSame(differences, "зона влажности", report.zoneText, lines.at(1));
  const auto regimeLine =
      printedFields(kRegimeReportLine, {std::int32_t{regime}, regimeText(regime)});
  expectSame(differences, "влажностный режим", report.regimeText, regimeLine.at(1));
  // Derived from the materials section's own zone and regime, so a zone that departs from the
  // region's is reported above without by itself making the conditions differ.
  expectSame(differences, "условия эксплуатации", report.conditions,
             operatingConditions(regime, zone).letter);
  return differences;
}

}  // namespace varmikon
