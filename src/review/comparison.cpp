#include "review/comparison.h"

#include <algorithm>
#include <string_view>

#include "failure/failure_lines.h"

namespace varmikon {
namespace {

// Counts the differences and, when they are to be shown, spells each out. The search for an
// explanation only counts: spelling one out costs more than finding it.
class Comparer {
 public:
  Comparer(const RecomputedResults& explanation, bool spelling)
      : explanation_(explanation), spelling_(spelling) {}

  // One printed quantity against the same field of the explanation; the quantity's name is
  // made only for a difference that is spelt out.
  template <typename Name>
  void scalar(Name name, const std::string& printed, std::string RecomputedResults::*field) {
    const std::string& expected = explanation_.*field;
    if (printed == expected) return;
    differ([&] { return Difference{quantityName(name), trimmed(printed), trimmed(expected)}; });
  }

  // A difference, spelt out by `spell` if at all.
  template <typename Spell>
  void differ(Spell spell) {
    ++count_;
    if (spelling_) differences_.push_back(spell());
  }

  // The rows of the surface table, matched by their thickness: a row the explanation does
  // not write, a row it writes that is not printed, and each figure of a row both hold.
  void surfaceRows(const std::vector<PrintedSurfaceRow>& printed) {
    size_t index = 0;
    for (const PrintedSurfaceRow& row : printed) {
      const PrintedSurfaceRow* expected = rowAt(explanation_.surfaceRows, row.AD, index++);
      if (!expected) {
        differ([&] {
          return Difference{failure_lines::differenceSurfaceRow(trimmed(row.AD)), rowText(row),
                            failure_lines::differenceNoRow()};
        });
        continue;
      }
      field("TPOV", row, *expected, &PrintedSurfaceRow::surfaceDegrees);
      field("E", row, *expected, &PrintedSurfaceRow::E);
      field("FVP", row, *expected, &PrintedSurfaceRow::surfaceHumidity);
    }
    index = 0;
    for (const PrintedSurfaceRow& row : explanation_.surfaceRows) {
      if (!rowAt(printed, row.AD, index++)) {
        differ([&] {
          return Difference{failure_lines::differenceSurfaceRow(trimmed(row.AD)),
                            failure_lines::differenceNoRow(), rowText(row)};
        });
      }
    }
  }

  size_t count() const { return count_; }
  std::vector<Difference> take() { return std::move(differences_); }

 private:
  void field(const char* name, const PrintedSurfaceRow& row, const PrintedSurfaceRow& expected,
             std::string PrintedSurfaceRow::*figure) {
    if (row.*figure == expected.*figure) return;
    differ([&] {
      return Difference{failure_lines::differenceSurfaceFigure(name, trimmed(row.AD)),
                        trimmed(row.*figure), trimmed(expected.*figure)};
    });
  }

  static std::string quantityName(const char* name) { return name; }
  template <typename MakeName>
  static std::string quantityName(MakeName make) {
    return make();
  }

  // The row of that thickness; the rows of both sides usually stand in the same order, so
  // the one at the same place is looked at first.
  static const PrintedSurfaceRow* rowAt(const std::vector<PrintedSurfaceRow>& rows,
                                        const std::string& AD, size_t samePlace) {
    if (samePlace < rows.size() && rows[samePlace].AD == AD) return &rows[samePlace];
    for (const auto& row : rows) {
      if (row.AD == AD) return &row;
    }
    return nullptr;
  }

  static std::string rowText(const PrintedSurfaceRow& row) {
    return trimmed(row.surfaceDegrees) + " " + trimmed(row.E) + " " + trimmed(row.surfaceHumidity);
  }

  const RecomputedResults& explanation_;
  bool spelling_;
  size_t count_ = 0;
  std::vector<Difference> differences_;
};

void compareLayerTable(const RecordedReport& report, int insulationLayer, Comparer& comparer) {
  if (report.layers.size() != report.materials.size()) {
    comparer.differ([&] {
      return Difference{failure_lines::differenceLayerCount(), std::to_string(report.layers.size()),
                        std::to_string(report.materials.size())};
    });
  }
  const size_t common = std::min(report.layers.size(), report.materials.size());
  for (size_t i = 0; i < common; ++i) {
    const PrintedLayer& layer = report.layers[i];
    const auto number = static_cast<int>(i + 1);
    // The materials table cuts the name to 36 characters.
    if (std::string_view(layer.name).substr(0, 36) != report.materials[i].name) {
      comparer.differ([&] {
        return Difference{failure_lines::differenceLayerMaterial(number), trimmed(layer.name),
                          trimmed(report.materials[i].name)};
      });
    }
  }
  if (insulationLayer >= 1 && static_cast<size_t>(insulationLayer) <= report.layers.size()) {
    const auto label = [&] {
      return failure_lines::differenceInsulationThickness(insulationLayer);
    };
    const auto& printed = report.layers[static_cast<size_t>(insulationLayer - 1)].thickness;
    comparer.scalar(label, printed, &RecomputedResults::AD);
  }
}

void compareEconomic(const RecordedReport& report, const RecomputedResults& explanation,
                     Comparer& comparer) {
  const bool stopped = explanation.stopped;
  const auto REK = [] { return failure_lines::differenceEconomicResistance(); };
  if (report.holds(ReportSection::EconomicResistance)) {
    if (stopped) {
      comparer.differ([&] {
        return Difference{REK(), trimmed(report.REK),
                          failure_lines::differenceStoppedAtDegreeDays()};
      });
    } else {
      comparer.scalar(REK, report.REK, &RecomputedResults::REK);
    }
  } else if (!stopped) {
    comparer.differ([&] {
      return Difference{REK(), failure_lines::differenceNoLine(), trimmed(explanation.REK)};
    });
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

namespace {

void compareAll(const RecordedReport& report, int insulationLayer,
                const RecomputedResults& explanation, SurfaceRows rows, Comparer& comparer) {
  // The key results first: they are what a teacher reads.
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
  if (rows == SurfaceRows::Compared && report.holds(ReportSection::SurfaceTable)) {
    comparer.surfaceRows(report.surfaceRows);
  }
}

}  // namespace

std::vector<Difference> compareResults(const RecordedReport& report, int insulationLayer,
                                       const RecomputedResults& explanation) {
  Comparer comparer(explanation, true);
  compareAll(report, insulationLayer, explanation, SurfaceRows::Compared, comparer);
  return comparer.take();
}

size_t countDifferences(const RecordedReport& report, int insulationLayer,
                        const RecomputedResults& explanation, SurfaceRows rows) {
  Comparer comparer(explanation, false);
  compareAll(report, insulationLayer, explanation, rows, comparer);
  return comparer.count();
}

}  // namespace varmikon
