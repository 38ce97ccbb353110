#include "review/comparison.h"

#include <algorithm>

#include "codepage/cp866.h"
#include "review/printed_number.h"

namespace varmikon {
namespace {

const std::string kNoRow = cp("нет строки");
const std::string kNoLine = cp("нет");

bool liesBetween(const std::string& printed, const std::string& low, const std::string& high,
                 int decimals) {
  const auto p = readPrintedNumber(printed, decimals);
  const auto a = readPrintedNumber(low, decimals);
  const auto b = readPrintedNumber(high, decimals);
  if (!p || !a || !b) return false;
  return std::min(a->value, b->value) <= p->value && p->value <= std::max(a->value, b->value);
}

// Whether a printed field follows from the inputs somewhere in their intervals.
bool follows(const std::string& printed, const std::string& low, const std::string& asPrinted,
             const std::string& high, int decimals) {
  return printed == asPrinted || printed == low || printed == high ||
         liesBetween(printed, low, high, decimals);
}

class Comparer {
 public:
  explicit Comparer(const RecomputedSpan& span) : span_(span) {}

  // One printed quantity against the same field of the three recomputations.
  void scalar(const std::string& quantity, const std::string& printed,
              std::string RecomputedResults::*field, int decimals) {
    const std::string& low = span_.low.*field;
    const std::string& asPrinted = span_.printed.*field;
    const std::string& high = span_.high.*field;
    if (!follows(printed, low, asPrinted, high, decimals)) {
      add(quantity, trimmed(printed), trimmed(asPrinted));
    }
  }

  void add(std::string quantity, std::string printed, std::string recomputed) {
    differences_.push_back({std::move(quantity), std::move(printed), std::move(recomputed)});
  }

  // The rows of the surface table: each printed row must stand, with its figures between
  // theirs, in the recomputation at one end or both; a row that both ends write must be
  // printed.
  void surfaceRows(const std::vector<PrintedSurfaceRow>& printed) {
    for (const PrintedSurfaceRow& row : printed) {
      const PrintedSurfaceRow* low = rowAt(span_.low, row.AD);
      const PrintedSurfaceRow* high = rowAt(span_.high, row.AD);
      const PrintedSurfaceRow* asPrinted = rowAt(span_.printed, row.AD);
      if (!low && !high) {
        add(rowName(row.AD), rowText(row), kNoRow);
        continue;
      }
      if (!low) low = high;
      if (!high) high = low;
      const PrintedSurfaceRow& mid = asPrinted ? *asPrinted : *low;
      if (!follows(row.surfaceDegrees, low->surfaceDegrees, mid.surfaceDegrees,
                   high->surfaceDegrees, 0) ||
          !follows(row.E, low->E, mid.E, high->E, 0) ||
          !follows(row.surfaceHumidity, low->surfaceHumidity, mid.surfaceHumidity,
                   high->surfaceHumidity, 0)) {
        add(rowName(row.AD), rowText(row), rowText(mid));
      }
    }
    for (const PrintedSurfaceRow& row : span_.printed.surfaceRows) {
      if (!rowAt(span_.low, row.AD) || !rowAt(span_.high, row.AD)) continue;
      const bool present = std::any_of(printed.begin(), printed.end(),
                                       [&](const PrintedSurfaceRow& p) { return p.AD == row.AD; });
      if (!present) add(rowName(row.AD), kNoRow, rowText(row));
    }
  }

  std::vector<Difference> take() { return std::move(differences_); }

 private:
  static const PrintedSurfaceRow* rowAt(const RecomputedResults& results, const std::string& AD) {
    for (const auto& row : results.surfaceRows) {
      if (row.AD == AD) return &row;
    }
    return nullptr;
  }

  static std::string rowName(const std::string& AD) {
    return cp("строка таблицы температур AD =") + " " + trimmed(AD);
  }

  static std::string rowText(const PrintedSurfaceRow& row) {
    return trimmed(row.surfaceDegrees) + " " + trimmed(row.E) + " " + trimmed(row.surfaceHumidity);
  }

  const RecomputedSpan& span_;
  std::vector<Difference> differences_;
};

void compareLayerTable(const RecordedReport& report, int insulationLayer, Comparer& comparer) {
  if (report.layers.size() != report.materials.size()) {
    comparer.add(cp("число слоев"), std::to_string(report.layers.size()),
                 std::to_string(report.materials.size()));
  }
  const size_t common = std::min(report.layers.size(), report.materials.size());
  for (size_t i = 0; i < common; ++i) {
    const PrintedLayer& layer = report.layers[i];
    const std::string label = cp("слой") + " " + std::to_string(i + 1);
    // The materials table cuts the name to 36 characters.
    if (layer.name.substr(0, 36) != report.materials[i].name) {
      comparer.add(label + cp(": материал"), trimmed(layer.name),
                   trimmed(report.materials[i].name));
    }
  }
  if (insulationLayer >= 1 && static_cast<size_t>(insulationLayer) <= report.layers.size()) {
    const std::string label = "AD (" + cp("слой") + " " + std::to_string(insulationLayer) + ")";
    const auto& printed = report.layers[static_cast<size_t>(insulationLayer - 1)].thickness;
    comparer.scalar(label, printed, &RecomputedResults::AD, 2);
  }
}

void compareEconomic(const RecordedReport& report, const RecomputedSpan& span, Comparer& comparer) {
  const bool stopped = span.printed.stopped;
  if (report.holds(ReportSection::EconomicResistance)) {
    if (stopped) {
      comparer.add(cp("Rэк"), trimmed(report.REK), cp("остановка: GSOT вне таблиц"));
    } else {
      comparer.scalar(cp("Rэк"), report.REK, &RecomputedResults::REK, 3);
    }
  } else if (!stopped) {
    comparer.add(cp("Rэк"), kNoLine, trimmed(span.printed.REK));
  }
  if (report.holds(ReportSection::RecommendedThickness) && !stopped) {
    comparer.scalar("ADU", report.ADU, &RecomputedResults::ADU, 2);
  }
}

}  // namespace

std::string trimmed(const std::string& field) {
  const size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return field.substr(first, field.find_last_not_of(' ') - first + 1);
}

std::vector<Difference> compareResults(const RecordedReport& report, int insulationLayer,
                                       const RecomputedSpan& span) {
  // The key results first: they are what a teacher reads, and a table row seldom differs
  // alone.
  Comparer comparer(span);
  if (report.holds(ReportSection::SanitaryResults)) {
    comparer.scalar("RTR", report.RTR, &RecomputedResults::RTR, 3);
    comparer.scalar("RK", report.RK, &RecomputedResults::RK, 3);
    comparer.scalar("TN", report.TN, &RecomputedResults::TN, 1);
  }
  if (report.holds(ReportSection::HeatingPeriod)) {
    comparer.scalar("ZOT", report.ZOT, &RecomputedResults::ZOT, 0);
    comparer.scalar("TOT", report.TOT, &RecomputedResults::TOT, 1);
  }
  if (report.holds(ReportSection::DegreeDays)) {
    comparer.scalar("GSOT", report.GSOT, &RecomputedResults::GSOT, 0);
    compareEconomic(report, span, comparer);
  }
  if (report.holds(ReportSection::LayerTable)) compareLayerTable(report, insulationLayer, comparer);
  if (report.holds(ReportSection::SurfaceTable)) comparer.surfaceRows(report.surfaceRows);
  return comparer.take();
}

}  // namespace varmikon
