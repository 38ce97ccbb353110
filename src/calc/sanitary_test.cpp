#include "calc/sanitary.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc/testing/calc_case.h"

namespace varmikon {
namespace {

// One call of the row hook.
struct HookCall {
  float AD;
  float TPOV;
};

class SanitaryTest : public testing::Test {
 protected:
  SanitaryResult search(const DesignCase& designCase) {
    return findInsulationThickness(designCase, materials,
                                   [this](float AD, float TPOV) { calls.push_back({AD, TPOV}); });
  }

  MaterialTable materials = testMaterials();
  std::vector<HookCall> calls;
};

// tв 20, TN -30, DT 4, conditions B; brick 0.38 (λ 0.81), wool (λ 0.07), mortar 0.02 (λ 0.87):
//   R0 = 1/8.7 + 0.0453 + 0.38/0.81 + 0/0.07 + 0.02/0.87
//      = 0.114943 + 0.0453 + 0.469136 + 0 + 0.022989 = 0.652367
//   AD   RK = AD/0.07 + R0   TPOV = 20 - 50/(8.7 RK)   20 - TPOV
//   .02  0.938081            13.8735                    6.13 > 4
//   .04  1.223796            15.3039                    4.70 > 4
//   .06  1.509510            16.1927                    3.81 <= 4: stop
//   RTR = 50 / (8.7 × 4) = 1.436782
TEST_F(SanitaryTest, RoadOfOneRunStopsAtTheFirstThicknessWithinDT) {
  DesignCase designCase = roadCase();
  EXPECT_NEAR(resistanceBeforeInsulation(designCase, materials), 0.652367, 1e-6);
  const SanitaryResult result = search(designCase);
  const HookCall expected[] = {{0.02f, 13.8735f}, {0.04f, 15.3039f}, {0.06f, 16.1927f}};
  ASSERT_EQ(calls.size(), std::size(expected));
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_NEAR(calls[i].AD, expected[i].AD, 1e-6) << "row " << i + 1;
    EXPECT_NEAR(calls[i].TPOV, expected[i].TPOV, 1e-4) << "row " << i + 1;
  }
  EXPECT_NEAR(result.AD, 0.06, 1e-6);
  EXPECT_NEAR(result.RK, 1.509510, 1e-6);
  EXPECT_NEAR(result.RTR, 1.436782, 1e-6);
  EXPECT_EQ(result.insulationConductivity, 0.07f);
  // The search leaves the case as it was: the insulation keeps the thickness typed for it.
  EXPECT_EQ(designCase.layer(2).thickness, 0.0f);
  EXPECT_EQ(designCase.layer(1).thickness, 0.38f);
  EXPECT_EQ(designCase.layer(3).thickness, 0.02f);
}

// Aerated concrete 0.4 m (λ 0.26) and polystyrene (λ 0.052):
//   R0 = 0.160243 + 0.4/0.26 = 1.698704, already above RTR 1.436782.
//   AD .02: RK = 0.02/0.052 + R0 = 2.083319, TPOV = 20 - 50/18.12488 = 17.2414: stop.
TEST_F(SanitaryTest, OtherLayersAlreadySufficientStillGetTheFirstStep) {
  DesignCase designCase = caseWithLayers({{7, 0.4f}, {33, 0}}, 2);
  const SanitaryResult result = search(designCase);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].AD, 0.02f);
  EXPECT_NEAR(calls[0].TPOV, 17.2414, 1e-4);
  EXPECT_EQ(result.AD, 0.02f);
  EXPECT_NEAR(result.RK, 2.083319, 1e-6);
}

// A single layer of aerated concrete (λ 0.26), the insulation itself, thickness 0:
//   R0 = 1/8.7 + 0.0453 = 0.160243
//   AD .32: RK = 0.32/0.26 + R0 = 1.391012, TPOV = 20 - 50/12.10180 = 15.8684, 4.13 > 4
//   AD .34: RK = 0.34/0.26 + R0 = 1.467935, TPOV = 20 - 50/12.77103 = 16.0849: stop
TEST_F(SanitaryTest, SingleLayerIsTheInsulationAndStartsFromTheSurfacesAlone) {
  DesignCase designCase = caseWithLayers({{7, 0}}, 1);
  EXPECT_NEAR(resistanceBeforeInsulation(designCase, materials), 0.160243, 1e-6);
  const SanitaryResult result = search(designCase);
  EXPECT_NEAR(result.AD, 0.34, 1e-6);
  EXPECT_NEAR(result.RK, 1.467935, 1e-6);
  ASSERT_FALSE(calls.empty());
  EXPECT_NEAR(calls.back().TPOV, 16.0849, 1e-4);
  EXPECT_NEAR(calls[calls.size() - 2].TPOV, 15.8684, 1e-4);
}

// The same single layer: AD .02 gives RK = 0.076923 + 0.160243 = 0.237166 and
// TPOV = 20 - 50/2.063344 = -4.23, below 0, so no row; AD .04 gives RK 0.314089 and
// TPOV = 20 - 50/2.732574 = 1.7022, the first row. Rows for .04 to .34: 16 of them.
TEST_F(SanitaryTest, ThicknessesWithTheSurfaceBelowZeroGetNoRow) {
  DesignCase designCase = caseWithLayers({{7, 0}}, 1);
  search(designCase);
  ASSERT_EQ(calls.size(), 16u);
  EXPECT_NEAR(calls[0].AD, 0.04, 1e-6);
  EXPECT_NEAR(calls[0].TPOV, 1.7022, 1e-4);
}

// A room at 0 °C against an outdoor 0 °C: TPOV = 0 - (0 - 0) / (8.7 RK) = 0 exactly at every
// thickness. A surface at 0 °C is not below freezing, so .02 gets its row, and 0 - 0 is
// within DT: the search stops there.
TEST_F(SanitaryTest, SurfaceAtExactly0GetsItsRow) {
  DesignCase designCase = roadCase();
  designCase.room.indoorTemp = 0;
  designCase.region.designOutdoorTemp = 0;
  const SanitaryResult result = search(designCase);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].TPOV, 0.0f);
  EXPECT_EQ(calls[0].AD, 0.02f);
  EXPECT_EQ(result.AD, 0.02f);
}

// A single layer of steel (λ 58): at 2.00 m, RK = 2/58 + 0.160243 = 0.194726 and
// TPOV = 20 - 50/1.694116 = -9.51; every thinner step is colder still.
TEST_F(SanitaryTest, AllSurfacesBelowZeroRunTheHundredStepsWithoutARow) {
  DesignCase designCase = caseWithLayers({{40, 0}}, 1);
  const SanitaryResult result = search(designCase);
  EXPECT_TRUE(calls.empty());
  // 0.02 added one hundred times in 32 bits.
  EXPECT_EQ(result.AD, 1.9999987f);
  EXPECT_NEAR(result.RK, 0.194726, 1e-6);
}

// Floor over a cold basement (DT 2.0, RTR = 50/17.4 = 2.873563): brick 0.38 and a concrete
// slab (λ 2.04) as the insulation layer never get there:
//   AD .02:  RK = 0.009804 + 0.629378 = 0.639182, TPOV = 20 - 50/5.560884 = 11.0086
//   AD 2.00: RK = 0.980391 + 0.629378 = 1.609770, TPOV = 20 - 50/14.00500 = 16.4298
TEST_F(SanitaryTest, SearchNotMetBy2MetresWritesAHundredRows) {
  DesignCase designCase = caseWithLayers({{10, 0.38f}, {1, 0}}, 2);
  designCase.constructionType = 3;
  designCase.dt = 2.0f;
  const SanitaryResult result = search(designCase);
  ASSERT_EQ(calls.size(), 100u);
  EXPECT_NEAR(calls.front().TPOV, 11.0086, 1e-4);
  EXPECT_EQ(calls.back().AD, 1.9999987f);
  EXPECT_NEAR(calls.back().TPOV, 16.4298, 1e-4);
  EXPECT_EQ(result.AD, 1.9999987f);
  EXPECT_NEAR(result.RK, 1.609770, 1e-6);
  EXPECT_NEAR(result.RTR, 2.873563, 1e-6);
}

TEST_F(SanitaryTest, ThicknessGrowsByRepeatedAdditionNotByMultiplication) {
  DesignCase designCase = caseWithLayers({{10, 0.38f}, {1, 0}}, 2);
  designCase.dt = 2.0f;
  search(designCase);
  ASSERT_EQ(calls.size(), 100u);
  // Step 5: 0.02f added five times is 0.099999994, while 5 × 0.02 rounds to 0.1f.
  EXPECT_EQ(calls[4].AD, 0.099999994f);
  EXPECT_NE(calls[4].AD, 0.1f);
}

// A brick thickness that puts RK at AD .02 right on RTR:
//   R0 = 0.160243 + 0.802568/0.81 = 1.151067, RK = 0.02/0.07 + R0 = 1.436782 = RTR,
//   TPOV = 20 - 50/(8.7 × 1.436782) = 20 - 4.000000 = 16.0 in 32 bits.
// 20 - 16 is DT itself, which meets the test: the search stops at .02.
TEST_F(SanitaryTest, SurfaceExactlyDTBelowTheRoomAirEndsTheSearch) {
  DesignCase designCase = caseWithLayers({{10, 0.802568f}, {28, 0}}, 2);
  const SanitaryResult result = search(designCase);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].TPOV, 16.0f);
  EXPECT_EQ(result.AD, 0.02f);
}

// TN -50: RTR = 70 / (8.7 × 4). The coefficient is held in 32 bits, 8.69999981, so
// 70 / 34.7999992 = 2.01149430 is stored as 2.0114944; with an exact 8.7, 70 / 34.8 =
// 2.01149425 would round to 2.0114942.
TEST_F(SanitaryTest, RequiredResistanceUsesTheCoefficientAsA32BitValue) {
  DesignCase designCase = roadCase();
  designCase.region.designOutdoorTemp = -50;
  const SanitaryResult result = search(designCase);
  EXPECT_EQ(result.RTR, 2.0114944f);
  EXPECT_NE(result.RTR, 2.0114942f);
}

// The road as a floor over a basement (DT 2.0) runs to AD .16; at AD .10 (step 5),
//   RK = 0.10/0.07 + 0.652367 = 2.080938, 8.69999981 × 2.080938 = 18.104161,
//   50 / 18.104161 = 2.76179602, TPOV = 17.23820398, stored as 17.2382030 (the floats
//   around are 17.2382030 and 17.2382050, half way 17.2382040). With an exact 8.7 the
//   quotient is 2.76179596 and TPOV 17.23820404 would be stored as 17.2382050.
TEST_F(SanitaryTest, SurfaceTemperatureUsesTheCoefficientAsA32BitValue) {
  DesignCase designCase = roadCase();
  designCase.dt = 2.0f;
  search(designCase);
  ASSERT_EQ(calls.size(), 8u);
  EXPECT_EQ(calls[4].TPOV, 17.238203f);
}

// The road with 0.05 m typed for the wool at the correction step:
//   R0 = 0.652367 + 0.05/0.07 = 1.366653
//   AD .02: RK = 0.285714 + 1.366653 = 1.652367, TPOV = 20 - 50/14.37559 = 16.5219: stop.
// Without the typed thickness the search would go on to .06.
TEST_F(SanitaryTest, ThicknessTypedForTheInsulationCountsInR0AndIsThenReplaced) {
  DesignCase designCase = roadCase();
  designCase.layer(2).thickness = 0.05f;
  EXPECT_NEAR(resistanceBeforeInsulation(designCase, materials), 1.366653, 1e-6);
  const SanitaryResult result = search(designCase);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].TPOV, 16.5219, 1e-4);
  EXPECT_EQ(result.AD, 0.02f);
  EXPECT_NEAR(result.RK, 1.652367, 1e-6);
  EXPECT_EQ(designCase.layer(2).thickness, 0.05f);
}

// Under conditions A the wool has λ 0.064 and the brick 0.70, the mortar 0.70:
//   R0 = 0.160243 + 0.38/0.70 + 0.02/0.70 = 0.160243 + 0.542857 + 0.028571 = 0.731671
//   AD .02: RK = 0.3125 + 0.731671 = 1.044171, TPOV = 20 - 50/9.084288 = 14.4960
//   AD .04: RK = 0.625 + 0.731671 = 1.356671, TPOV = 20 - 50/11.80304 = 15.7638
//   AD .06: RK = 0.9375 + 0.731671 = 1.669171, TPOV = 20 - 50/14.52179 = 16.5569: stop
TEST_F(SanitaryTest, ConditionsATakeTheAConductivities) {
  DesignCase designCase = roadCase();
  designCase.conditions = OperatingConditions{"A ", 1};
  EXPECT_NEAR(resistanceBeforeInsulation(designCase, materials), 0.731671, 1e-6);
  const SanitaryResult result = search(designCase);
  EXPECT_EQ(result.insulationConductivity, 0.064f);
  EXPECT_NEAR(result.RK, 1.669171, 1e-6);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_NEAR(calls[0].TPOV, 14.4960, 1e-4);
}

}  // namespace
}  // namespace varmikon
