#include "review/comparison.h"

#include <algorithm>

#include "failure/failure_lines.h"

namespace varmikon {
namespace {

class Comparer {
 public:
  explicit Comparer(const RecomputedResults& explanation) : explanation_(explanation) {}

  // One printed quantity against the same field of the explanation.
  void scalar(const std::string& quantity, const std::string& printed,
              std::string RecomputedResults::*field) {
    const std::string& expected = explanation_.*field;
    if (printed != expected) add(quantity, trimmed(printed), trimmed(expected));
  }

  void add(std::string quantity, std::string printed, std::string recomputed) {
    differences_.push_back({std::move(quantity), std::move(printed), std::move(recomputed)});
  }

  // The rows of the surface table, matched by their thickness: a row the explanation does
  // not write, a row it writes that is not printed, and each figure of a row both hold.
  void surfaceRows(const std::vector<PrintedSurfaceRow>& printed) {
    for (const PrintedSurfaceRow& row : printed) {
      const PrintedSurfaceRow* expected = rowAt(explanation_.surfaceRows, row.AD);
      if (!expected) {
        add(failure_lines::differenceSurfaceRow(trimmed(row.AD)), rowText(row),
            failure_lines::differenceNoRow());
        continue;
      }
      field("TPOV", row, *expected, &PrintedSurfaceRow::surfaceDegrees);
      field("E", row, *expected, &PrintedSurfaceRow::E);
      field("FVP", row, *expected, &PrintedSurfaceRow::surfaceHumidity);
    }
    for (const PrintedSurfaceRow& row : explanation_.surfaceRows) {
      if (!rowAt(printed, row.AD)) {
        add(failure_lines::differenceSurfaceRow(trimmed(row.AD)), failure_lines::differenceNoRow(),
            rowText(row));
      }
    }
  }

  std::vector<Difference> take() { return std::move(differences_); }

 private:
  void field(const char* name, const PrintedSurfaceRow& row, const PrintedSurfaceRow& expected,
             std::string PrintedSurfaceRow::*figure) {
    if (row.*figure == expected.*figure) return;
    add(failure_lines::differenceSurfaceFigure(name, trimmed(row.AD)), trimmed(row.*figure),
        trimmed(expected.*figure));
  }

  static const PrintedSurfaceRow* rowAt(const std::vector<PrintedSurfaceRow>& rows,
                                        const std::string& AD) {
    for (const auto& row : rows) {
      if (row.AD == AD) return &row;
    }
    return nullptr;
  }

  static std::string rowText(const PrintedSurfaceRow& row) {
    return trimmed(row.surfaceDegrees) + " " + trimmed(row.E) + " " + trimmed(row.surfaceHumidity);
  }

  const RecomputedResults& explanation_;
  std::vector<Difference> differences_;
};

void compareLayerTable(const RecordedReport& report, int insulationLayer, Comparer& comparer) {
  if (report.layers.size() != report.materials.size()) {
    comparer.add(failure_lines::differenceLayerCount(), std::to_string(report.layers.size()),
                 std::to_string(report.materials.size()));
  }
  const size_t common = std::min(report.layers.size(), report.materials.size());
  for (size_t i = 0; i < common; ++i) {
    const PrintedLayer& layer = report.layers[i];
    const auto number = static_cast<int>(i + 1);
    // The materials table cuts the name to 36 characters.
    if (layer.name.substr(0, 36) != report.materials[i].name) {
      comparer.add(failure_lines::differenceLayerMaterial(number), trimmed(layer.name),
                   trimmed(report.materials[i].name));
    }
  }
  if (insulationLayer >= 1 && static_cast<size_t>(insulationLayer) <= report.layers.size()) {
    const std::string label = failure_lines::differenceInsulationThickness(insulationLayer);
    const auto& printed = report.layers[static_cast<size_t>(insulationLayer - 1)].thickness;
    comparer.scalar(label, printed, &RecomputedResults::AD);
  }
}

void compareEconomic(const RecordedReport& report, const RecomputedResults& explanation,
                     Comparer& comparer) {
  const bool stopped = explanation.stopped;
  const std::string REK = failure_lines::differenceEconomicResistance();
  if (report.holds(ReportSection::EconomicResistance)) {
    if (stopped) {
      comparer.add(REK, trimmed(report.REK), failure_lines::differenceStoppedAtDegreeDays());
    } else {
      comparer.scalar(REK, report.REK, &RecomputedResults::REK);
    }
  } else if (!stopped) {
    comparer.add(REK, failure_lines::differenceNoLine(), trimmed(explanation.REK));
  }
  if (report.holds(ReportSection::RecommendedThickness) && !stopped) {
    comparer.scalar("ADU", report.ADU, &RecomputedResults::ADU);
  }
}

}  // namespace

std::string trimmed(const std::string& field) {
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

std::vector<Difference> compareResults(const RecordedReport& report, int insulationLayer,
                                       const RecomputedResults& explanation) {
  // The key results first: they are what a teacher reads.
  Comparer comparer(explanation);
  if (report.holds(ReportSection::SanitaryResults)) {
    comparer.scalar("RTR", report.RTR, &RecomputedResults::RTR);
    comparer.scalar("RK", report.RK, &RecomputedResults::RK);
    comparer.scalar("TN", report.TN, &RecomputedResults::TN);
  }
  if (report.holds(ReportSection::HeatingPeriod)) {
    comparer.scalar("ZOT", report.ZOT, &RecomputedResults::ZOT);
    comparer.scalar("TOT", report.TOT, &RecomputedResults::TOT);
  }
  if (report.holds(ReportSection::DegreeDays)) {
    comparer.scalar("GSOT", report.GSOT, &RecomputedResults::GSOT);
    compareEconomic(report, explanation, comparer);
  }
  if (report.holds(ReportSection::LayerTable)) compareLayerTable(report, insulationLayer, comparer);
  if (report.holds(ReportSection::SurfaceTable)) comparer.surfaceRows(report.surfaceRows);
  return comparer.take();
}

}  // namespace varmikon
