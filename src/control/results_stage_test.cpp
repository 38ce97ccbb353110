// The results stage: the calculation of a design case written as the results section of
// the report, and the ways it ends the run.

#include "control/run_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/testing/calc_case.h"
#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

const std::string m(11, ' ');
const std::string m10(10, ' ');

// The results banner, the heading of section I and the heading of the surface table.
std::vector<std::string> bannerAndHeadings() {
  std::vector<std::string> lines{
      "",
      "",
      m10 + "▄▄▄▄▄▄▄▄▄▄▄▄▄▄  РЕЗУЛЬТАТЫ РАСЧЕТА  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄ ",
      "",
      "",
      m + "I. R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ",
      m + "   ПО САНИТАРНО-ГИГИЕНИЧЕСКИМ ТРЕБОВАНИЯМ",
      m + "-----------------------------------------",
      "",
  };
  const std::vector<std::string>& surface = expectedSurfaceHeading();
  lines.insert(lines.end(), surface.begin(), surface.end());
  return lines;
}
const std::vector<std::string> kBannerAndHeadings = bannerAndHeadings();
const std::string& kSurfaceBottom = expectedSurfaceBottom();

std::string surfaceRow(const std::string& AD, const std::string& ITPOV, const std::string& E,
                       const std::string& FVP) {
  return m + "│  " + AD + "   │     " + ITPOV + "    │         " + E + "         │    " + FVP +
         "  │";
}

std::string layerRow(const std::string& k, const std::string& name, const std::string& AD) {
  return m + "│  " + k + "  " + cp866ToUtf8(padded(name, 37)) + "  │   " + AD + "   │";
}

std::string captionLine(const std::string& caption) {
  return m10 + cp866ToUtf8(padded(caption, 80));
}

class RunCalculationTest : public testing::Test {
 protected:
  // Runs the results stage; the RunEnd of an ending other than the normal one is kept.
  void run(const DesignCase& designCase) {
    ReportFile report(folder.file("OUT"));
    report.writeLine("before");  // the sections of the dialog
    try {
      result = calculateAndReport(designCase, materials, report);
    } catch (const RunEnd& end) {
      ending.emplace(end);
    }
  }
  // The results section: the report without the line written before it.
  std::vector<std::string> section() const {
    std::vector<std::string> lines = reportLines(folder.read("OUT"));
    EXPECT_EQ(lines.at(0), "before");
    lines.erase(lines.begin());
    return lines;
  }
  // The rows of the surface table.
  std::vector<std::string> surfaceRows() const {
    const std::vector<std::string> lines = section();
    const auto first = lines.begin() + static_cast<long>(kBannerAndHeadings.size());
    return {first, std::find(first, lines.end(), kSurfaceBottom)};
  }

  TempFolder folder;
  MaterialTable materials = testMaterials();
  CalculationResult result;
  std::optional<RunEnd> ending;
};

// The road of one run (Горький, room 2, an external wall, conditions B):
//   R0 = 1/8.7 + 0.0453 + 0.38/0.81 + 0/0.07 + 0.02/0.87 = 0.652367
//   AD   RK        TPOV      ITPOV  E     FVP = 100 × 1286 / E   20 - TPOV
//   .02  0.938081  13.8735   13     1497  85.905 -> 86.           6.13 > 4
//   .04  1.223796  15.3039   15     1705  75.425 -> 75.           4.70 > 4
//   .06  1.509510  16.1927   16     1817  70.776 -> 71.           3.81 <= 4: AD = .06
//   RTR = 50 / (8.7 × 4) = 1.436782 -> 1.437;  RK 1.509510 -> 1.510;  TN -30.0
//   GSOT = (20 + 4.0999999) × 218 = 5253.79998 -> 5253; 5 thousands: column 4 (5000)
//   Rэк (wall, room group 1, 5000) = 1.8
//   ADU = .06 + (1.8 - 1.509510) × 0.07 = .06 + .020334 = .080334 -> .08
TEST_F(RunCalculationTest, RoadOfOneRunWritesTheWholeSectionAndReturnsTheResults) {
  DesignCase designCase = roadCase();
  run(designCase);
  ASSERT_FALSE(ending.has_value()) << ending->message();
  std::vector<std::string> expected = kBannerAndHeadings;
  const std::vector<std::string> rest{
      surfaceRow("  .02", "13", "1497.", "86."),
      surfaceRow("  .04", "15", "1705.", "75."),
      surfaceRow("  .06", "16", "1817.", "71."),
      kSurfaceBottom,
      m + "┌──────┬─────────────────────────────────────┬───────────┐",
      m + "│N СЛОЯ│  НАИМЕНОВАНИЕ МАТЕРИАЛА             │ТОЛЩИНА,[м]│",
      m + "├──────┴─────────────────────────────────────┼───────────┤",
      captionLine(" Кладка на цементно-песчаном растворе из кирпича:"),
      layerRow("1", "  глиняного обыкновенного (сплошного)", "  .38"),
      captionLine(" Теплоизоляция - маты минераловатные:"),
      layerRow("2", "  прошивные", "  .06"),
      layerRow("3", "Раствор сложный (песок,известь,цем.)", "  .02"),
      m + "└────────────────────────────────────────────┴───────────┘",
      "",
      m + "ТРЕБУЕМОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ RTR =  1.437(м.кв С)/Вт",
      m + "R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =  1.510(м.кв С)/Вт",
      m + "РАСЧЕТНАЯ ТЕМПЕРАТУРА НАРУЖНОГО ВОЗДУХА  TN =-30.0 C",
      "",
      "",
      m10 + "II.R ОГРАЖДАЮЩЕЙ КОНСТРУКЦИИ ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ",
      m10 + "   -----------------------------------------------------",
      "",
      "",
      m + "ПРОДОЛЖИТЕЛЬНОСТЬ ОТОПИТЕЛЬНОГО ПЕРИОДА ZOT= 218 [сут]",
      m + "ТЕМПЕРАТУРА ОТОПИТЕЛЬНОГО ПЕРИОДА TOT= -4.1[гр.С]",
      m + "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT= 5253",
      m + "ПРИВЕДЕННОЕ СОПРОТИВЛЕНИЕ ТЕПЛОПЕРЕДАЧЕ КОНСТРУКЦИИ",
      m + "(ЭКОНОМИЧЕСКИ ЦЕЛЕСООБРАЗНОЕ)",
      m + "Rэк =  1.800 [(м.кв С)/Вт]",
      "",
      m + "РЕКОМЕНДУЕМАЯ ТОЛЩИНА УТЕПЛИТЕЛЯ ADU=  .08 [м]",
  };
  expected.insert(expected.end(), rest.begin(), rest.end());
  EXPECT_EQ(section(), expected);
  EXPECT_NEAR(result.sanitary.AD, 0.06, 1e-6);
  EXPECT_EQ(result.economic.GSOT, 5253);
  EXPECT_EQ(result.economic.REK, 1.8f);
  EXPECT_NEAR(result.economic.ADU, 0.080334, 1e-6);
  // The case is read, not changed: the insulation keeps its typed thickness.
  EXPECT_EQ(designCase.layer(2).thickness, 0.0f);
}

// Degree-days of 13000: (20 - 0) × 650. The run stops after the GSOT line.
TEST_F(RunCalculationTest, DegreeDayStopEndsAfterTheGsotLine) {
  DesignCase designCase = roadCase();
  designCase.region.heatingPeriodTemp = 0;
  designCase.region.heatingPeriodDays = 650;
  run(designCase);
  ASSERT_TRUE(ending.has_value());
  EXPECT_EQ(ending->status(), 1);
  EXPECT_EQ(ending->standardOutput(), " ERROR !!!\r\n");
  EXPECT_NE(ending->message().find("13000"), std::string::npos) << ending->message();
  const std::vector<std::string> lines = section();
  EXPECT_EQ(lines.back(), m + "ГРАДУСО-СУТКИ ОТОПИТЕЛЬНОГО ПЕРИОДА GSOT=13000");
  EXPECT_EQ(lines[lines.size() - 2], m + "ТЕМПЕРАТУРА ОТОПИТЕЛЬНОГО ПЕРИОДА TOT=   .0[гр.С]");
}

TEST_F(RunCalculationTest, MaterialWithoutConductivityEndsTheRunBeforeTheBanner) {
  materials.at(28).conductivityB = 0;
  DesignCase designCase = roadCase();
  run(designCase);
  ASSERT_TRUE(ending.has_value());
  EXPECT_EQ(ending->status(), 1);
  EXPECT_EQ(ending->standardOutput(), "");
  EXPECT_NE(cp866ToUtf8(ending->message()).find("слой 2, материал 28"), std::string::npos);
  EXPECT_TRUE(section().empty());
}

// A single layer of steel (λ 58): at 2.00 m, RK = 1.9999987/58 + 0.160243 = 0.194726 and
// TPOV = 20 - 50/1.694116 = -9.51, so no step gets a row. RK 0.194726 -> .195.
TEST_F(RunCalculationTest, AllSurfacesBelowZeroLeaveHeadingAndBottomOnly) {
  DesignCase designCase = caseWithLayers({{40, 0}}, 1);
  run(designCase);
  ASSERT_FALSE(ending.has_value()) << ending->message();
  EXPECT_TRUE(surfaceRows().empty());
  const std::vector<std::string> lines = section();
  EXPECT_EQ(lines.at(kBannerAndHeadings.size()), kSurfaceBottom);
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), layerRow("1", "Сталь стержневая арматурная", " 2.00")),
      lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      m + "R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =   .195(м.кв С)/Вт"),
            lines.end());
}

// Floor over a cold basement (DT 2.0): brick 0.38 and a concrete slab (λ 2.04) as the
// insulation; RK at 2.00 m is 1.609770, below RTR 2.873563, and every TPOV is from 11.0
// to 16.43 °C: a row for each of the hundred steps, the last at 2.00.
//   AD 2.00: TPOV = 20 - 50/(8.7 × 1.609770) = 16.4298 -> 16, E 1817, FVP 70.776 -> 71.
TEST_F(RunCalculationTest, SearchToTwoMetresWritesAHundredRowsEndingAt200) {
  DesignCase designCase = caseWithLayers({{10, 0.38f}, {1, 0}}, 2);
  designCase.constructionType = 3;
  designCase.elementName = padded("ПЕРЕКРЫТИЕ НАД ХОЛОДНЫМИ ПОДВАЛАМИ И ПОДПОЛЬЯМИ", 50);
  designCase.dt = 2.0f;
  run(designCase);
  ASSERT_FALSE(ending.has_value()) << ending->message();
  const std::vector<std::string> rows = surfaceRows();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows.back(), surfaceRow(" 2.00", "16", "1817.", "71."));
  const std::vector<std::string> lines = section();
  EXPECT_NE(std::find(lines.begin(), lines.end(), layerRow("2", "Железобетон", " 2.00")),
            lines.end());
}

// 0.05 m typed for the wool: R0 = 0.652367 + 0.05/0.07 = 1.366653; AD .02 gives
// RK = 0.285714 + 1.366653 = 1.652367 and TPOV = 20 - 50/14.37559 = 16.5219 -> 16,
// within DT at once. The layer table shows AD, not the typed thickness.
TEST_F(RunCalculationTest, ThicknessTypedForTheInsulationCountsOnceAndIsReplacedByAD) {
  DesignCase designCase = roadCase();
  designCase.layer(2).thickness = 0.05f;
  run(designCase);
  ASSERT_FALSE(ending.has_value()) << ending->message();
  EXPECT_EQ(surfaceRows(), std::vector<std::string>{surfaceRow("  .02", "16", "1817.", "71.")});
  const std::vector<std::string> lines = section();
  EXPECT_NE(std::find(lines.begin(), lines.end(), layerRow("2", "  прошивные", "  .02")),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      m + "R     ОГРАЖДАЮЩЕЙ  КОНСТРУКЦИИ    RK  =  1.652(м.кв С)/Вт"),
            lines.end());
}

}  // namespace
}  // namespace varmikon
