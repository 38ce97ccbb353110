#include "calc/economic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/economic_table.h"
#include "calc/testing/calc_case.h"
#include "codepage/testing/case_name.h"
#include "failure/run_end.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// The road's sanitary result: AD .06, RK 1.509510, LAMUT 0.07 (mineral wool under B).
SanitaryResult roadSanitary() {
  SanitaryResult sanitary;
  sanitary.AD = 0.06f;
  sanitary.RK = 1.509510f;
  sanitary.RTR = 1.436782f;
  sanitary.TN = -30;
  sanitary.LAMUT = 0.07f;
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

struct ColumnCase {
  std::int32_t GSOT;
  int column;  // 0: outside the tables
};

class EconomicColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(EconomicColumnTest, DegreeDaysRoundDownToWholeThousands) {
  EXPECT_EQ(economicColumn(GetParam().GSOT), GetParam().column) << "GSOT " << GetParam().GSOT;
}

INSTANTIATE_TEST_SUITE_P(Bands, EconomicColumnTest,
                         testing::Values(ColumnCase{-300, 0}, ColumnCase{0, 0}, ColumnCase{999, 0},
                                         // 1000 to 1999 would be a column 0 the tables do not have.
                                         ColumnCase{1000, 0}, ColumnCase{1999, 0},
                                         ColumnCase{2000, 1}, ColumnCase{2999, 1},
                                         ColumnCase{3000, 2}, ColumnCase{5253, 4},
                                         ColumnCase{12000, 11}, ColumnCase{12999, 11},
                                         ColumnCase{13000, 0}, ColumnCase{25000, 0}),
                         [](const auto& info) { return caseName("GSOT", info.param.GSOT); });

struct TableCase {
  int constructionType;
  int roomGroup;
  int column;
  float REK;
};

class EconomicTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(EconomicTableTest, ValueOfTheRowAndColumn) {
  const TableCase& c = GetParam();
  EXPECT_EQ(economicResistance(c.constructionType, c.roomGroup, c.column), c.REK)
      << "type " << c.constructionType << ", group " << c.roomGroup << ", column " << c.column;
}

// The first and last column of each of the nine rows, and the steps that break the pattern.
INSTANTIATE_TEST_SUITE_P(
    Rows, EconomicTableTest,
    testing::Values(TableCase{1, 1, 1, 1.2f}, TableCase{1, 1, 11, 3.2f}, TableCase{2, 1, 1, 1.8f},
                    TableCase{2, 1, 2, 2.15f}, TableCase{2, 1, 11, 5.3f}, TableCase{3, 1, 1, 1.6f},
                    TableCase{3, 1, 11, 4.6f}, TableCase{1, 2, 1, 1.0f}, TableCase{1, 2, 11, 3.0f},
                    TableCase{2, 2, 1, 1.6f}, TableCase{2, 2, 2, 1.95f}, TableCase{2, 2, 11, 5.1f},
                    TableCase{3, 2, 1, 1.4f}, TableCase{3, 2, 11, 4.4f}, TableCase{1, 3, 1, 0.8f},
                    TableCase{1, 3, 2, 0.95f}, TableCase{1, 3, 11, 2.3f}, TableCase{2, 3, 1, 1.4f},
                    TableCase{2, 3, 9, 3.0f}, TableCase{2, 3, 10, 3.3f}, TableCase{2, 3, 11, 3.6f},
                    TableCase{3, 3, 1, 1.2f}, TableCase{3, 3, 11, 2.7f}),
    [](const auto& info) {
      return caseName("Type", info.param.constructionType, "Group", info.param.roomGroup, "Column",
                      info.param.column);
    });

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
  // Runs the economic part; the RunEnd of a stop is kept.
  std::optional<EconomicResult> run(const DesignCase& designCase,
                                    const SanitaryResult& sanitary = roadSanitary()) {
    ReportFile report(folder.file("OUT"));
    try {
      return computeEconomic(designCase, sanitary, report);
    } catch (const RunEnd& end) {
      stop.emplace(end);
      return std::nullopt;
    }
  }
  std::vector<std::string> lines() const { return reportLines(folder.read("OUT")); }

  TempFolder folder;
  std::optional<RunEnd> stop;
};

const std::string m(11, ' ');

// GSOT 2409 takes column 1, Rэк 1.2 for a wall in room group 1; 1.2 is below RK 1.509510,
// so ADU = AD = .06.
TEST_F(ComputeEconomicTest, WritesTheSectionInItsOrder) {
  const auto result = run(caseWithHeatingPeriod(20, -4.1f, 100));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->GSOT, 2409);
  EXPECT_EQ(result->REK, 1.2f);
  EXPECT_EQ(result->ADU, 0.06f);
  const std::vector<std::string> expected{
      "",
      "",
      std::string(10, ' ') + "II.R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ",
      std::string(10, ' ') + "   " + std::string(53, '-'),
      "",
      "",
      m + "ПРОДОЛЖИТЕЛЬНОСТЬ ОТОПИТЕЛЬНОГО ПЕРИОДА ZOT= 100 [сут]",
      m + "ТЕМПЕРАТУРА ОТОПИТЕЛЬНОГО ПЕРИОДА TOT= -4.1[гр.С]",
      m + "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT= 2409",
      m + "ПРИВЕДЕННОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ КОНСТРУКЦИИ",
      m + "(ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ)",
      m + "Rэк =  1.200 [(м.кв С)/Вт]",
      "",
      m + "РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .06 [м]",
  };
  EXPECT_EQ(lines(), expected);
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
  const std::string gsotLine = m + "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT=" +
                               std::string(5 - std::to_string(c.GSOT).size(), ' ') +
                               std::to_string(c.GSOT);
  if (c.REK == 0) {
    ASSERT_FALSE(result.has_value());
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->status(), 1);
    EXPECT_EQ(stop->standardOutput(), " ERROR !!!\r\n");
    EXPECT_NE(stop->message().find(std::to_string(c.GSOT)), std::string::npos) << stop->message();
    EXPECT_NE(stop->message().find("2000-12999"), std::string::npos) << stop->message();
    // The report ends with the GSOT line.
    ASSERT_FALSE(lines().empty());
    EXPECT_EQ(lines().back(), gsotLine);
    EXPECT_EQ(lines().size(), 9u);
  } else {
    ASSERT_TRUE(result.has_value()) << stop->message();
    EXPECT_EQ(result->GSOT, c.GSOT);
    EXPECT_EQ(result->REK, c.REK);
    EXPECT_EQ(lines().at(8), gsotLine);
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

// Rэк 1.8 above RK 1.509510 at the road: ADU = 0.080334, written .08.
TEST_F(ComputeEconomicTest, RecommendedThicknessOfTheRoad) {
  const auto result = run(roadCase());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->REK, 1.8f);
  EXPECT_NEAR(result->ADU, 0.080334, 1e-6);
  EXPECT_EQ(lines().back(), m + "РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .08 [м]");
}

}  // namespace
}  // namespace varmikon
