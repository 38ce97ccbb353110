#include "calc/run_calculation.h"

#include <gtest/gtest.h>

#include "calc/testing/calc_case.h"
#include "codepage/testing/case_name.h"

namespace varmikon {
namespace {

class RunCalculationValues : public testing::Test {
 protected:
  MaterialTable materials = testMaterials();
};

// The road of one run (Горький, room 2, an external wall, conditions B):
//   R0 = 1/8.7 + 0.0453 + 0.38/0.81 + 0/0.07 + 0.02/0.87 = 0.652367
//   AD   RK        TPOV      ITPOV  E     FVP = 100 × 1286 / E   20 - TPOV
//   .02  0.938081  13.8735   13     1497  85.905                  6.13 > 4
//   .04  1.223796  15.3039   15     1705  75.425                  4.70 > 4
//   .06  1.509510  16.1927   16     1817  70.776                  3.81 <= 4: AD = .06
//   RTR = 50 / (8.7 × 4) = 1.436782;  λ of the insulation 0.07
//   GSOT = (20 + 4.0999999) × 218 = 5253.79998 -> 5253: column 4 (5000), Rэк 1.8
//   ADU = .06 + (1.8 - 1.509510) × 0.07 = .080334
TEST_F(RunCalculationValues, RoadOfOneRun) {
  const DesignCase designCase = roadCase();
  const CalculationResult result = runCalculation(designCase, materials);
  EXPECT_EQ(result.stop, CalculationStop::Finished);
  ASSERT_EQ(result.surfaceRows.size(), 3u);
  const int ITPOV[] = {13, 15, 16};
  const float E[] = {1497, 1705, 1817};
  const double FVP[] = {85.905, 75.425, 70.776};
  for (size_t i = 0; i < 3; ++i) {
    const SurfaceRow& row = result.surfaceRows[i];
    EXPECT_NEAR(row.AD, 0.02 * double(i + 1), 1e-6) << "row " << i;
    EXPECT_EQ(row.surfaceDegrees, ITPOV[i]) << "row " << i;
    EXPECT_EQ(row.E, E[i]) << "row " << i;
    EXPECT_NEAR(row.surfaceHumidity, FVP[i], 1e-3) << "row " << i;
  }
  EXPECT_NEAR(result.sanitary.AD, 0.06, 1e-6);
  EXPECT_NEAR(result.sanitary.RK, 1.509510, 1e-5);
  EXPECT_NEAR(result.sanitary.RTR, 1.436782, 1e-6);
  EXPECT_EQ(result.sanitary.insulationConductivity, 0.07f);
  EXPECT_EQ(result.economic.GSOT, 5253);
  EXPECT_EQ(result.economic.REK, 1.8f);
  EXPECT_NEAR(result.economic.ADU, 0.080334, 1e-6);
}

// Degree-days of 13000 = (20 - 0) × 650 lie past the last column (12999): the sanitary part
// is whole, GSOT is found, Rэк and ADU are not.
TEST_F(RunCalculationValues, DegreeDaysPastTheTablesStopAfterGsot) {
  DesignCase designCase = roadCase();
  designCase.region.heatingPeriodTemp = 0;
  designCase.region.heatingPeriodDays = 650;
  const CalculationResult result = runCalculation(designCase, materials);
  EXPECT_EQ(result.stop, CalculationStop::DegreeDaysOutsideTables);
  EXPECT_TRUE(result.layersComputed());
  EXPECT_EQ(result.surfaceRows.size(), 3u);
  EXPECT_NEAR(result.sanitary.AD, 0.06, 1e-6);
  EXPECT_EQ(result.economic.GSOT, 13000);
  EXPECT_EQ(result.economic.REK, 0.0f);
  EXPECT_EQ(result.economic.ADU, 0.0f);
}

struct LayerStopCase {
  const char* what;
  int layerCount;
  int insulationLayer;
  int materialOfLayer3;
  float woolConductivityB;
  CalculationStop stop;
  int stopLayer;
};

class LayerStops : public RunCalculationValues,
                   public testing::WithParamInterface<LayerStopCase> {};

// Layers that cannot be computed stop it before anything is found.
TEST_P(LayerStops, NothingIsFound) {
  const LayerStopCase& c = GetParam();
  DesignCase designCase = roadCase();
  designCase.layerCount = c.layerCount;
  designCase.insulationLayer = c.insulationLayer;
  designCase.layer(3).materialNo = c.materialOfLayer3;
  materials.at(28).conductivityB = c.woolConductivityB;
  const CalculationResult result = runCalculation(designCase, materials);
  EXPECT_EQ(result.stop, c.stop) << c.what;
  EXPECT_EQ(result.stopLayer, c.stopLayer) << c.what;
  EXPECT_FALSE(result.layersComputed()) << c.what;
  EXPECT_TRUE(result.surfaceRows.empty()) << c.what;
  EXPECT_EQ(result.sanitary.AD, 0.0f) << c.what;
  EXPECT_EQ(result.economic.GSOT, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerStops,
    testing::Values(
        LayerStopCase{"no layers", 0, 1, 9, 0.07f, CalculationStop::LayerCountOutside, 0},
        LayerStopCase{"eleven layers", 11, 1, 9, 0.07f, CalculationStop::LayerCountOutside, 0},
        LayerStopCase{"insulation 4 of 3", 3, 4, 9, 0.07f, CalculationStop::InsulationLayerOutside,
                      0},
        LayerStopCase{"material 42", 3, 2, 42, 0.07f, CalculationStop::NoSuchMaterial, 3},
        LayerStopCase{"wool of no conductivity", 3, 2, 9, 0, CalculationStop::NoConductivity, 2}),
    [](const auto& info) { return caseName(info.param.what); });

// A single layer of steel (λ 58): at 2.00 m, RK = 1.9999987/58 + 0.160243 = 0.194726 and
// TPOV = 20 - 50/1.694116 = -9.51: the hundred steps give no row, and AD ends at 1.9999987.
TEST_F(RunCalculationValues, AllSurfacesBelowZeroGiveNoRow) {
  const CalculationResult result = runCalculation(caseWithLayers({{40, 0}}, 1), materials);
  EXPECT_EQ(result.stop, CalculationStop::Finished);
  EXPECT_TRUE(result.surfaceRows.empty());
  EXPECT_EQ(result.sanitary.AD, 1.9999987f);
  EXPECT_NEAR(result.sanitary.RK, 0.194726, 1e-6);
}

// The calculation reads the case: the insulation keeps the thickness typed for it, 0 here.
TEST_F(RunCalculationValues, DesignCaseIsNotChanged) {
  const DesignCase designCase = roadCase();
  const CalculationResult result = runCalculation(designCase, materials);
  EXPECT_NEAR(result.sanitary.AD, 0.06, 1e-6);
  EXPECT_EQ(designCase.layer(2).thickness, 0.0f);
}

}  // namespace
}  // namespace varmikon
