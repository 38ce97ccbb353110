// The count of a report's differences against an explanation, which the search ranks its
// tries by, against the differences the check spells out.

#include "review/comparison.h"

#include <gtest/gtest.h>

#include <string>

#include "check/testing/example_reports.h"
#include "codepage/cp866.h"
#include "report/report_reader.h"
#include "report/results_section.h"
#include "review/recomputation.h"

namespace varmikon {
namespace {

// A difference of the surface table: a row, or a figure of one.
bool ofSurfaceTable(const Difference& difference) {
  return difference.quantity.starts_with(cp("строка таблицы температур")) ||
         difference.quantity.find("(AD =") != std::string::npos;
}

// The Moscow wall (R0 as printed .617 m2·°C/W, the wool layer 2) recomputed from R0 on
// both sides of the one that explains it: from none to nearly every result differing.
TEST(CountDifferences, CountsWhatTheComparisonSpellsOut) {
  const RecordedReport report = readReport(exampleReport("moscow-brick-wall.txt")).report;
  for (const int insulationLayer : {1, 2, 3}) {
    const RecomputationChoice choice{insulationLayer, 1, 0};
    for (const float R0 : {0.3f, 0.55f, 0.617f, 0.62f, 0.7f, 1.0f, 1.5f}) {
      SCOPED_TRACE("layer " + std::to_string(insulationLayer) + ", R0 " + std::to_string(R0));
      const RecomputedResults explanation = recomputeAt(report, choice, R0);
      const std::vector<Difference> differences =
          compareResults(report, insulationLayer, explanation);
      size_t outsideSurfaceTable = 0;
      for (const Difference& difference : differences) {
        outsideSurfaceTable += !ofSurfaceTable(difference);
      }
      EXPECT_EQ(countDifferences(report, insulationLayer, explanation), differences.size());
      EXPECT_EQ(countDifferences(report, insulationLayer, explanation, SurfaceRows::Left),
                outsideSurfaceTable);
    }
  }
}

// A search counts each try in two steps; the two make the whole.
TEST(Recomputation, StepsMakeTheWholePrinting) {
  const RecordedReport report = readReport(exampleReport("moscow-brick-wall.txt")).report;
  const Recomputation recomputation(report, {2, 1, 0});
  // Every thickness and λ as printed: .160243 + .25 / .81 + .12 / .81 = .617033.
  const auto R0 = static_cast<float>(resistanceSpan(report, 2, nullptr).asPrinted);
  EXPECT_NEAR(R0, 0.617033, 1e-6);
  const CalculationResult result = recomputation.calculate(R0);
  RecomputedResults printed = recomputation.printedButSurfaceRows(result);
  EXPECT_TRUE(printed.surfaceRows.empty());
  printSurfaceRows(result, printed);
  EXPECT_TRUE(compareResults(report, 2, printed).empty());
  EXPECT_EQ(countDifferences(report, 2, recomputation.at(R0)), 0u);
}

}  // namespace
}  // namespace varmikon
