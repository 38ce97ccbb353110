#include "review/report_check.h"

#include <algorithm>
#include <cmath>

#include "calc/sanitary.h"
#include "codepage/cp866.h"
#include "norms/room_classes.h"
#include "norms/temperature_difference.h"
#include "notation/format_match.h"
#include "notation/number_text.h"
#include "refdata/room.h"
#include "report/input_sections.h"
#include "report/report_reader.h"
#include "report/results_section.h"
#include "review/comparison.h"
#include "review/data_hold.h"
#include "review/printed_number.h"
#include "review/recomputation.h"
#include "review/recorded_inputs.h"

namespace varmikon {
namespace {

// Half the last printed digit of RK (F7.3).
constexpr double kRKHalfStep = 0.0005;
// Points tried along each resistance interval: the grid of the whole interval, and the
// points within each piece where the printed RK holds with one thickness of the search.
constexpr int kGridPoints = 256;
constexpr int kGridPointsWithoutRK = 512;
constexpr int kPiecePoints = 16;
// The λ tried for an insulation layer printed as the overflow fill that no data tell.
constexpr float kOverflowConductivities[] = {100.0f, 150.0f, 221.0f, 300.0f, 400.0f, 1000.0f};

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

// The thicknesses the search tries, summed in 32 bits as the run sums them.
const std::vector<float>& searchedThicknesses() {
  static const std::vector<float> thicknesses = [] {
    std::vector<float> all;
    float AD = 0;
    for (int step = 1; step <= kMostSteps; ++step) {
      AD = static_cast<float>(double(kThicknessStep) + double(AD));
      all.push_back(AD);
    }
    return all;
  }();
  return thicknesses;
}

// The explanation of the report that prints the fewest of its results otherwise. The
// search counts the differences of each point it tries; only the one it keeps is spelt out.
struct Explanation {
  size_t differenceCount = 0;
  RecomputationChoice choice;
  float R0 = 0;
  bool tried = false;

  bool fewerThan(const Explanation& other) const {
    return !other.tried || differenceCount < other.differenceCount;
  }
};

// What the explanation prints otherwise than the report, each difference in full.
std::vector<Difference> differencesOf(const RecordedReport& report, const Explanation& best) {
  if (!best.tried || best.differenceCount == 0) return {};
  return compareResults(report, best.choice.insulationLayer,
                        recomputeAt(report, best.choice, best.R0));
}

// The search for one choice of the unprinted inputs along an interval of R0.
class ResistanceSearch {
 public:
  // What the search is after: the explanation with the fewest differences, or only one
  // with none.
  enum class Goal { Closest, Exact };

  ResistanceSearch(const RecordedReport& report, const RecomputationChoice& choice,
                   float insulationConductivity, Goal goal = Goal::Closest)
      : report_(report),
        choice_(choice),
        lambda_(insulationConductivity),
        goal_(goal),
        recomputation_(report, choice) {}

  // Tries the interval; true once an explanation prints every result as the report does.
  bool search(double low, double high, double asPrinted, Explanation& best) {
    if (tryAt(asPrinted, best)) return true;
    if (searchRKPieces(low, high, best)) return true;
    const int points = rkPrinted() ? kGridPoints : kGridPointsWithoutRK;
    for (int i = 0; i <= points; ++i) {
      if (tryAt(low + (high - low) * i / points, best)) return true;
    }
    return false;
  }

  // The points of the interval where the printed RK holds, for each thickness of the
  // search: R0 = RK - AD / λ within the last digit of RK.
  bool searchRKPieces(double low, double high, Explanation& best) {
    const auto RK = readPrintedNumber(report_.RK, 3);
    if (!rkPrinted() || !RK || RK->overflow || !(lambda_ > 0)) return false;
    for (const float AD : searchedThicknesses()) {
      const double share = double(AD) / double(lambda_);
      const double from = std::max(low, RK->value - kRKHalfStep - share);
      const double to = std::min(high, RK->value + kRKHalfStep - share);
      if (from > to) continue;
      for (int i = 0; i <= kPiecePoints; ++i) {
        if (tryAt(from + (to - from) * i / kPiecePoints, best)) return true;
      }
    }
    return false;
  }

 private:
  bool rkPrinted() const { return report_.holds(ReportSection::SanitaryResults); }

  bool tryAt(double R0, Explanation& best) {
    const float r = static_cast<float>(R0);
    if (!(r > 0)) return false;
    const int layer = choice_.insulationLayer;
    const CalculationResult result = recomputation_.calculate(r);
    RecomputedResults printed = recomputation_.printedButSurfaceRows(result);
    // The rows of the surface table can only add to what the other results differ in.
    const size_t atLeast = countDifferences(report_, layer, printed, SurfaceRows::Left);
    if (atLeast > 0 && goal_ == Goal::Exact) return false;
    if (best.tried && atLeast >= best.differenceCount) return false;
    printSurfaceRows(result, printed);
    const Explanation here{countDifferences(report_, layer, printed), choice_, r, true};
    if (here.fewerThan(best)) best = here;
    return best.differenceCount == 0;
  }

  const RecordedReport& report_;
  RecomputationChoice choice_;
  float lambda_;
  Goal goal_;
  Recomputation recomputation_;
};

// One way to take the inputs the report does not print, and whether its insulation λ is
// only tried, printed as the overflow fill with no data to tell it.
struct Candidate {
  RecomputationChoice choice;
  bool freeConductivity = false;
};

// The λ to try for the insulation layer.
std::vector<float> insulationConductivities(const RecordedReport& report, int layer,
                                            const ReferenceData* data) {
  if (const auto lambda = layerConductivity(report, layer, data)) return {*lambda};
  return {std::begin(kOverflowConductivities), std::end(kOverflowConductivities)};
}

std::vector<Candidate> candidatesOf(const RecordedReport& report, const ReferenceData* data,
                                    std::optional<int> roomNumber) {
  const std::vector<int> rooms =
      roomNumber ? std::vector<int>{*roomNumber} : roomCandidates(report);
  std::vector<Candidate> candidates;
  for (const int layer : insulationCandidates(report)) {
    const bool free = !layerConductivity(report, layer, data);
    for (const float lambda : insulationConductivities(report, layer, data)) {
      for (const int room : rooms) candidates.push_back({{layer, room, lambda}, free});
    }
  }
  return candidates;
}

// The explanation within the printed intervals with the fewest differences, the first
// candidate's on a tie; the search ends at one with none.
Explanation closestExplanation(const RecordedReport& report, const ReferenceData* data,
                               const std::vector<Candidate>& candidates, bool& insulationFree) {
  Explanation best;
  for (const Candidate& candidate : candidates) {
    const RecomputationChoice& choice = candidate.choice;
    const ResistanceSpan span = resistanceSpan(report, choice.insulationLayer, data);
    Explanation mine;
    const bool found = ResistanceSearch(report, choice, choice.insulationConductivity)
                           .search(span.low, span.high, span.asPrinted, mine);
    if (mine.fewerThan(best)) {
      best = mine;
      insulationFree = candidate.freeConductivity;
    }
    if (found) return best;
  }
  return best;
}

// A printed thickness of a layer other than the insulation that, changed alone, gives the
// R0 of an explanation of every result; the layer whose printed thickness changes least.
std::optional<Difference> blamedThickness(const RecordedReport& report, const ReferenceData* data,
                                          int insulationLayer, double asPrinted, float R0) {
  std::optional<Difference> blamed;
  size_t fewestChanged = 0;
  for (size_t i = 0; i < std::min(report.layers.size(), report.materials.size()); ++i) {
    const int layer = static_cast<int>(i + 1);
    if (layer == insulationLayer) continue;
    const auto thickness = readPrintedNumber(report.layers[i].thickness, 2);
    const auto lambda = layerConductivity(report, layer, data);
    if (!thickness || thickness->overflow || !lambda) continue;
    const double needed = thickness->value + (double(R0) - asPrinted) * double(*lambda);
    if (!(needed > 0 && needed <= 3)) continue;
    const std::string printed = trimmed(report.layers[i].thickness);
    const std::string expected = trimmed(formatReal(static_cast<float>(needed), 5, 2));
    size_t changed = printed.size() == expected.size() ? 0 : printed.size() + expected.size();
    for (size_t c = 0; c < std::min(printed.size(), expected.size()); ++c) {
      changed += printed[c] != expected[c];
    }
    if (!blamed || changed < fewestChanged) {
      blamed = Difference{cp("толщина слоя") + " " + std::to_string(layer), printed, expected};
      fewestChanged = changed;
    }
  }
  return blamed;
}

// Where no explanation within the intervals prints every result, one outside them may: then
// it is a printed thickness that the report changed.
std::optional<Difference> thicknessExplanation(const RecordedReport& report,
                                               const ReferenceData* data,
                                               const std::vector<Candidate>& candidates) {
  for (const Candidate& candidate : candidates) {
    if (candidate.freeConductivity) continue;
    const RecomputationChoice& choice = candidate.choice;
    Explanation outside;
    ResistanceSearch search(report, choice, choice.insulationConductivity,
                            ResistanceSearch::Goal::Exact);
    if (!search.searchRKPieces(0, 1e9, outside)) continue;
    const ResistanceSpan span = resistanceSpan(report, choice.insulationLayer, data);
    if (auto blamed =
            blamedThickness(report, data, choice.insulationLayer, span.asPrinted, outside.R0)) {
      return blamed;
    }
  }
  return std::nullopt;
}

bool anyMaterialRow(const std::vector<Difference>& differences) {
  return std::any_of(differences.begin(), differences.end(), [](const Difference& d) {
    return d.dataRow && d.quantity.starts_with(cp("материал"));
  });
}

}  // namespace

ReportCheck checkReport(std::string_view bytes, const ReferenceData* data) {
  ReportCheck check;
  ReportReading reading = readReport(bytes);
  check.report = std::move(reading.report);
  check.conversions = reading.conversions;
  check.lastLineCut = reading.lastLineCut;
  check.problem = reading.problem;
  if (check.problem) return check;
  DataHold hold;
  if (data) hold = holdAgainstData(check.report, *data);
  // Inputs that do not follow, or rows the data do not hold, explain what follows them.
  check.differences = crossCheckInputs(check.report, hold.roomNumber);
  check.differences.insert(check.differences.end(), hold.differences.begin(),
                           hold.differences.end());
  // The thicknesses stand in the layer table, which the run writes with the surface table:
  // a report cut between the two tells too little to recompute.
  if (check.report.holds(ReportSection::LayerTable) && !check.report.materials.empty()) {
    const std::vector<Candidate> candidates = candidatesOf(check.report, data, hold.roomNumber);
    bool insulationFree = false;
    const Explanation closest = closestExplanation(check.report, data, candidates, insulationFree);
    std::vector<Difference> differences = differencesOf(check.report, closest);
    if (!differences.empty() && insulationFree) {
      for (Difference& difference : differences) difference.unverifiable = true;
    } else if (!differences.empty() && !anyMaterialRow(hold.differences)) {
      if (auto thickness = thicknessExplanation(check.report, data, candidates)) {
        differences = {*thickness};
      }
    }
    check.differences.insert(check.differences.end(), differences.begin(), differences.end());
    check.insulationLayer = closest.choice.insulationLayer;
  }
  return check;
}

}  // namespace varmikon
