#include <gtest/gtest.h>

#include "calc/run_calculation.h"
#include "calc/testing/calc_case.h"
#include "report/results_section.h"

namespace varmikon {
namespace {

class PrintedResultsTest : public testing::Test {
 protected:
  PrintedResults printed(const DesignCase& designCase) {
    return printResults(designCase, materials, runCalculation(designCase, materials));
  }
  MaterialTable materials = testMaterials();
};

// The road of one run: rows .02 13 1497 85.9, .04 15 1705 75.4, .06 16 1817 70.8; AD .06;
// RTR 1.436782, RK 1.509510, TN -30; ZOT 218, TOT -4.1; GSOT 5253; Rэк 1.8; ADU .080334.
TEST_F(PrintedResultsTest, RoadOfOneRunInTheColumnsOfItsFields) {
  const PrintedResults fields = printed(roadCase());
  const std::vector<PrintedSurfaceRow> rows{{"  .02", "13", "1497.", "86."},
                                            {"  .04", "15", "1705.", "75."},
                                            {"  .06", "16", "1817.", "71."}};
  EXPECT_EQ(fields.surfaceRows, rows);
  EXPECT_EQ(fields.AD, "  .06");
  EXPECT_EQ(fields.RTR, "  1.437");
  EXPECT_EQ(fields.RK, "  1.510");
  EXPECT_EQ(fields.TN, "-30.0");
  EXPECT_EQ(fields.ZOT, " 218");
  EXPECT_EQ(fields.TOT, " -4.1");
  EXPECT_EQ(fields.GSOT, " 5253");
  EXPECT_FALSE(fields.stopped);
  EXPECT_EQ(fields.REK, "  1.800");
  EXPECT_EQ(fields.ADU, "  .08");
}

// Degree-days of 13000, past the tables: GSOT is printed, Rэк and ADU are not.
TEST_F(PrintedResultsTest, DegreeDayStopEndsWithGsot) {
  DesignCase designCase = roadCase();
  designCase.region.heatingPeriodTemp = 0;
  designCase.region.heatingPeriodDays = 650;
  const PrintedResults fields = printed(designCase);
  EXPECT_EQ(fields.GSOT, "13000");
  EXPECT_TRUE(fields.stopped);
  EXPECT_EQ(fields.REK, "");
  EXPECT_EQ(fields.ADU, "");
}

// Layers the calculation refuses print no results at all.
TEST_F(PrintedResultsTest, RefusedLayersPrintNothing) {
  DesignCase designCase = roadCase();
  designCase.layer(3).materialNo = 42;
  const PrintedResults fields = printed(designCase);
  EXPECT_TRUE(fields.surfaceRows.empty());
  EXPECT_EQ(fields.RK, "");
  EXPECT_EQ(fields.GSOT, "");
}

}  // namespace
}  // namespace varmikon
