#include "calc/saturation_table.h"
#include "codepage/testing/case_name.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

struct SaturationCase {
  int ITPOV;
  float E;
};

class SaturationTableTest : public testing::TestWithParam<SaturationCase> {};

TEST_P(SaturationTableTest, PressureAtTheWholeDegree) {
  EXPECT_EQ(saturationPressure(GetParam().ITPOV), GetParam().E) << "ITPOV " << GetParam().ITPOV;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaturationTableTest,
    testing::Values(
        // 0 and below take the value held for 0 °C.
        SaturationCase{-3, 611}, SaturationCase{0, 611},
        // The first and last places of the list, and its rows around 17-18 °C.
        SaturationCase{1, 657}, SaturationCase{8, 1072}, SaturationCase{9, 1148},
        SaturationCase{16, 1817}, SaturationCase{17, 1937}, SaturationCase{18, 2064},
        SaturationCase{24, 2984}, SaturationCase{29, 4005}, SaturationCase{30, 4246},
        // Above the table, 610.5 exp(17.269 t / (237.3 + t)) to whole pascals:
        //   31: 17.269 × 31 / 268.3 = 1.995300, exp = 7.354369, × 610.5 = 4489.9 -> 4490
        //   35: 17.269 × 35 / 272.3 = 2.219684, exp = 9.204256, × 610.5 = 5619.2 -> 5619
        SaturationCase{31, 4490}, SaturationCase{35, 5619}),
    [](const auto& info) { return caseName("ITPOV", info.param.ITPOV); });

}  // namespace
}  // namespace varmikon
