#include "review/report_check.h"

#include "norms/room_classes.h"
#include "norms/temperature_difference.h"
#include "notation/format_match.h"
#include "refdata/room.h"
#include "report/input_sections.h"
#include "report/report_reader.h"
#include "review/comparison.h"
#include "review/data_hold.h"
#include "review/printed_number.h"
#include "review/recomputation.h"
#include "review/recorded_inputs.h"

namespace varmikon {
namespace {

// One room of each room group that the building type and DT allow; every group of the
// type if none gives the printed DT.
std::vector<int> roomCandidates(const RecordedReport& report) {
  std::vector<int> sameType;
  std::vector<int> sameDt;
  int lastGroup = 0;
  for (int number = 1; number <= RoomTable::kCount; ++number) {
    const int group = roomGroupOf(number);
    if (buildingTypeOf(number) != report.buildingType || group == lastGroup) continue;
    lastGroup = group;
    sameType.push_back(number);
    const auto dt = printedFields(kDtReportLine, {normativeDt(group, report.constructionType)});
    if (!dt.empty() && dt[0] == report.dt) sameDt.push_back(number);
  }
  return sameDt.empty() ? sameType : sameDt;
}

// The differences for one reading of the report: the calculation on the thicknesses as
// printed first; only a report that differs from it is recomputed at the ends of the
// thicknesses' rounding intervals.
std::vector<Difference> compareAt(const RecordedReport& report, int insulationLayer,
                                  int roomNumber) {
  RecomputationChoice choice{insulationLayer, roomNumber, IntervalEnd::Printed};
  RecomputedSpan span;
  span.printed = recompute(report, choice);
  span.low = span.high = span.printed;
  auto differences = compareResults(report, insulationLayer, span);
  if (differences.empty()) return differences;
  choice.end = IntervalEnd::Low;
  span.low = recompute(report, choice);
  choice.end = IntervalEnd::High;
  span.high = recompute(report, choice);
  return compareResults(report, insulationLayer, span);
}

// The layers in the order to try them as the insulation: first those whose printed
// thickness the last row of the surface table shows, the thickness the search stopped at.
std::vector<int> insulationCandidates(const RecordedReport& report) {
  std::vector<int> first, then;
  const std::string stop = report.surfaceRows.empty() ? "" : report.surfaceRows.back().AD;
  for (size_t k = 1; k <= report.materials.size(); ++k) {
    const bool shown = k <= report.layers.size() && report.layers[k - 1].thickness == stop;
    (shown ? first : then).push_back(static_cast<int>(k));
  }
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// The report does not say which layer is the insulation, nor, without the data files,
// which room group the room is in: the reading with the fewest differences is the one
// the report was computed with.
struct Closest {
  std::vector<Difference> differences;
  int insulationLayer = 0;
};

Closest closestRecomputation(const RecordedReport& report, std::optional<int> roomNumber) {
  const std::vector<int> rooms =
      roomNumber ? std::vector<int>{*roomNumber} : roomCandidates(report);
  Closest best;
  for (const int layer : insulationCandidates(report)) {
    for (const int room : rooms) {
      auto differences = compareAt(report, layer, room);
      if (best.insulationLayer == 0 || differences.size() < best.differences.size()) {
        best = {std::move(differences), layer};
      }
      if (best.differences.empty()) return best;
    }
  }
  return best;
}

}  // namespace

ReportCheck checkReport(std::string_view bytes, const ReferenceData* data) {
  ReportCheck check;
  check.report = readReport(reportLinesOf(bytes));
  DataHold hold;
  if (data) hold = holdAgainstData(check.report, *data);
  // Inputs that do not follow, or rows the data do not hold, explain what follows them.
  check.differences = crossCheckInputs(check.report, hold.roomNumber);
  check.differences.insert(check.differences.end(), hold.differences.begin(),
                           hold.differences.end());
  if (check.report.holds(ReportSection::SurfaceTable) && !check.report.materials.empty()) {
    Closest closest = closestRecomputation(check.report, hold.roomNumber);
    check.differences.insert(check.differences.end(), closest.differences.begin(),
                             closest.differences.end());
    check.insulationLayer = closest.insulationLayer;
  }
  return check;
}

}  // namespace varmikon
