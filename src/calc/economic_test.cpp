#include "calc/economic.h"

#include <gtest/gtest.h>

#include <optional>

#include "calc/testing/calc_case.h"
#include "codepage/testing/case_name.h"

namespace varmikon {
namespace {

// The road's sanitary result: AD .06, RK 1.509510, λ of the insulation 0.07 (mineral wool under B).
SanitaryResult roadSanitary() {
  SanitaryResult sanitary;
  sanitary.AD = 0.06f;
  sanitary.RK = 1.509510f;
  sanitary.RTR = 1.436782f;
  sanitary.insulationConductivity = 0.07f;
  return sanitary;
}

DesignCase caseWithHeatingPeriod(float indoorTemp, float TOT, std::int32_t ZOT) {
  DesignCase designCase = roadCase();
  designCase.room.indoorTemp = indoorTemp;
  designCase.region.heatingPeriodTemp = TOT;
  designCase.region.heatingPeriodDays = ZOT;
  return designCase;
}

TEST(DegreeDays, ProductOfTheStoredValuesIsCutNotRounded) {
  // -4.1 in 32 bits is -4.0999999, so (20 + 4.0999999) × 100 = 2409.99999, cut to 2409.
  EXPECT_EQ(degreeDays(caseWithHeatingPeriod(20, -4.1f, 100)), 2409);
  // The road: (20 + 4.0999999) × 218 = 5253.79998 -> 5253.
  EXPECT_EQ(degreeDays(roadCase()), 5253);
  // A room colder than the heating period: (18 - 19.5) × 200 = -300.
  EXPECT_EQ(degreeDays(caseWithHeatingPeriod(18, 19.5f, 200)), -300);
}

TEST(DegreeDays, ProductPastTheWholeNumbersIsHeldAtTheirEnds) {
  // A heating-period temperature written 1E30 in the data: (20 - 1E30) × 200.
  EXPECT_EQ(degreeDays(caseWithHeatingPeriod(20, 1e30f, 200)), -2147483647 - 1);
  EXPECT_EQ(degreeDays(caseWithHeatingPeriod(20, -1e30f, 200)), 2147483647);
}

TEST(RecommendedThickness, RaisedOnlyByTheResistanceStillMissing) {
  const SanitaryResult sanitary = roadSanitary();
  // Rэк above RK: 0.06 + (1.8 - 1.509510) × 0.07 = 0.06 + 0.020334 = 0.080334.
  EXPECT_NEAR(recommendedThickness(sanitary, 1.8f), 0.080334, 1e-6);
  // Rэк below RK: the construction is already above it, ADU = AD.
  EXPECT_EQ(recommendedThickness(sanitary, 1.2f), 0.06f);
  // Rэк equal to RK.
  EXPECT_EQ(recommendedThickness(sanitary, 1.509510f), 0.06f);
}

class ComputeEconomicTest : public testing::Test {
 protected:
  // The economic result, or nothing when the degree-days stop it; GSOT is kept either way.
  std::optional<EconomicResult> run(const DesignCase& designCase,
                                    const SanitaryResult& sanitary = roadSanitary()) {
    EconomicResult economic;
    const bool withinTables = computeEconomic(designCase, sanitary, economic);
    GSOT = economic.GSOT;
    if (!withinTables) return std::nullopt;
    return economic;
  }

  std::int32_t GSOT = 0;
};

// GSOT 2409 takes column 1, Rэк 1.2 for a wall in room group 1; 1.2 is below RK 1.509510,
// so ADU = AD = .06.
TEST_F(ComputeEconomicTest, RekBelowRkKeepsTheThicknessFound) {
  const auto result = run(caseWithHeatingPeriod(20, -4.1f, 100));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->GSOT, 2409);
  EXPECT_EQ(result->REK, 1.2f);
  EXPECT_EQ(result->ADU, 0.06f);
}

struct BandCase {
  float TOT;
  std::int32_t ZOT;  // with tв 20: GSOT = (20 - TOT) × ZOT
  std::int32_t GSOT;
  float REK;  // 0: the run stops
};

class DegreeDayBandTest : public ComputeEconomicTest,
                          public testing::WithParamInterface<BandCase> {};

TEST_P(DegreeDayBandTest, TakesItsColumnOrStops) {
  const BandCase& c = GetParam();
  const auto result = run(caseWithHeatingPeriod(20, c.TOT, c.ZOT));
  EXPECT_EQ(GSOT, c.GSOT);
  if (c.REK == 0) {
    EXPECT_FALSE(result.has_value());
  } else {
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->REK, c.REK);
  }
}

// A wall in room group 1: 1.2 at 2000, 1.4 at 3000, 3.2 at 12000.
INSTANTIATE_TEST_SUITE_P(
    Bands, DegreeDayBandTest,
    testing::Values(BandCase{19, 999, 999, 0}, BandCase{19, 1000, 1000, 0},
                    BandCase{19, 1999, 1999, 0}, BandCase{0, 100, 2000, 1.2f},
                    BandCase{19, 2999, 2999, 1.2f}, BandCase{0, 150, 3000, 1.4f},
                    BandCase{19, 12999, 12999, 3.2f}, BandCase{0, 650, 13000, 0},
                    // A room colder than the heating period: (20 - 21) × 218 = -218.
                    BandCase{21, 218, -218, 0}),
    [](const auto& info) { return caseName("GSOT", info.param.GSOT); });

// The row follows the room group of the room number: room 15 is in group 2, 16 in group 3.
// The road's GSOT 5253 takes column 4: 1.6 for a wall in group 2, 1.25 in group 3.
TEST_F(ComputeEconomicTest, RowFollowsTheRoomGroupAndTheConstructionType) {
  DesignCase designCase = roadCase();
  designCase.roomNumber = 15;
  EXPECT_EQ(run(designCase)->REK, 1.6f);
  designCase.roomNumber = 16;
  EXPECT_EQ(run(designCase)->REK, 1.25f);
  // A roof over room 16: 2.0 at 5000.
  designCase.constructionType = 2;
  EXPECT_EQ(run(designCase)->REK, 2.0f);
}

// Rэк 1.8 above RK 1.509510 at the road: ADU = 0.06 + 0.290490 × 0.07 = 0.080334.
TEST_F(ComputeEconomicTest, RecommendedThicknessOfTheRoad) {
  const auto result = run(roadCase());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->REK, 1.8f);
  EXPECT_NEAR(result->ADU, 0.080334, 1e-6);
}

}  // namespace
}  // namespace varmikon
