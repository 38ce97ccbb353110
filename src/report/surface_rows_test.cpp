#include "report/results_section.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "calc/surface_table.h"
#include "calc/testing/calc_case.h"
#include "codepage/testing/case_name.h"
#include "files/testing/temp_folder.h"

namespace varmikon {
namespace {

// A row as it stands in the report, from the texts of its four fields.
std::string expectedRow(const std::string& AD, const std::string& ITPOV, const std::string& E,
                        const std::string& FVP) {
  return std::string(11, ' ') + "│  " + AD + "   │     " + ITPOV + "    │" + std::string(9, ' ') +
         E + std::string(9, ' ') + "│    " + FVP + "  │";
}

Room roomWithVapourPressure(float vapourPressure) {
  Room room;
  room.indoorTemp = 20;
  room.vapourPressure = vapourPressure;
  return room;
}

struct RowCase {
  float AD;
  float TPOV;
  float vapourPressure;
  std::string expected;
};

class SurfaceRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(SurfaceRowTest, RowInTheReport) {
  TempFolder folder;
  {
    ReportFile report(folder.file("OUT"));
    writeSurfaceRow(report, surfaceRowFor(GetParam().AD, GetParam().TPOV,
                                          roomWithVapourPressure(GetParam().vapourPressure)));
  }
  EXPECT_EQ(reportLines(folder.read("OUT")), std::vector<std::string>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SurfaceRowTest,
    testing::Values(
        // First row of the road: 13.87 °C -> 13, E 1497, 100 × 1286 / 1497 = 85.905.
        RowCase{0.02f, 13.8735f, 1286, expectedRow("  .02", "13", "1497.", "86.")},
        // From 0 up to 1 °C: ITPOV 0 and E 611; 100 × 400 / 611 = 65.466.
        RowCase{0.04f, 0.0f, 400, expectedRow("  .04", " 0", " 611.", "65.")},
        RowCase{0.04f, 0.99f, 400, expectedRow("  .04", " 0", " 611.", "65.")},
        // Cut, not rounded: 17.9 -> 17, E 1937, 128600 / 1937 = 66.39;
        // 18.0 -> 18, E 2064, 128600 / 2064 = 62.31.
        RowCase{0.06f, 17.9f, 1286, expectedRow("  .06", "17", "1937.", "66.")},
        RowCase{0.06f, 18.0f, 1286, expectedRow("  .06", "18", "2064.", "62.")},
        // 192800 / 1937 = 99.535 rounds to 100., four characters in F3.0;
        // 192700 / 1937 = 99.484 rounds to 99.
        RowCase{0.08f, 17.5f, 1928, expectedRow("  .08", "17", "1937.", "***")},
        RowCase{0.08f, 17.5f, 1927, expectedRow("  .08", "17", "1937.", "99.")},
        // A room without vapour pressure shows 0.
        RowCase{0.08f, 17.5f, 0, expectedRow("  .08", "17", "1937.", " 0.")},
        // Above the table: 31 °C takes 4490 Pa; 128600 / 4490 = 28.64.
        RowCase{0.10f, 31.2f, 1286, expectedRow("  .10", "31", "4490.", "29.")},
        // The hundredth thickness, 1.9999987, is written 2.00.
        RowCase{1.9999987f, 16.43f, 1286, expectedRow(" 2.00", "16", "1817.", "71.")},
        // A construction of almost no resistance: a surface temperature past the whole
        // numbers is held at the largest one (E of the formula, about 1.9E10, overflows its
        // field); none at all counts as 0 (128600 / 611 = 210.5).
        RowCase{0.02f, 3.0e9f, 1286, expectedRow("  .02", "**", "*****", " 0.")},
        RowCase{0.02f, std::numeric_limits<float>::infinity(), 1286,
                expectedRow("  .02", "**", "*****", " 0.")},
        RowCase{0.02f, std::numeric_limits<float>::quiet_NaN(), 1286,
                expectedRow("  .02", " 0", " 611.", "***")}),
    [](const auto& info) {
      return caseName("AD", info.param.AD, "TPOV", info.param.TPOV, "Pa",
                      info.param.vapourPressure);
    });

TEST(SurfaceTable, HeadingIsTenLinesAndTheBottomFollowsDirectly) {
  TempFolder folder;
  {
    ReportFile report(folder.file("OUT"));
    writeSurfaceHeading(report);
    writeSurfaceBottom(report);
  }
  std::vector<std::string> expected = expectedSurfaceHeading();
  expected.push_back(expectedSurfaceBottom());
  EXPECT_EQ(reportLines(folder.read("OUT")), expected);
}

}  // namespace
}  // namespace varmikon
