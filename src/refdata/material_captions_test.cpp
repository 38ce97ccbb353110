#include "refdata/material_captions.h"
#include "codepage/testing/case_name.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

struct CaptionCase {
  int material;
  int screen;
  int report;
};

class MaterialCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(MaterialCaptions, GroupAboveTheRowOnTheScreenAndInTheReport) {
  EXPECT_EQ(screenCaptionGroup(GetParam().material), GetParam().screen);
  EXPECT_EQ(reportCaptionGroup(GetParam().material), GetParam().report);
}

// The edges of every range; 15 differs between the screen and the report.
INSTANTIATE_TEST_SUITE_P(
    Ranges, MaterialCaptions,
    testing::Values(CaptionCase{1, 0, 0}, CaptionCase{9, 0, 0}, CaptionCase{10, 2, 2},
                    CaptionCase{14, 2, 2}, CaptionCase{15, 2, 0}, CaptionCase{16, 0, 0},
                    CaptionCase{19, 0, 0}, CaptionCase{20, 3, 3}, CaptionCase{21, 3, 3},
                    CaptionCase{22, 0, 0}, CaptionCase{27, 0, 0}, CaptionCase{28, 4, 4},
                    CaptionCase{31, 4, 4}, CaptionCase{32, 0, 0}, CaptionCase{41, 0, 0}),
    [](const auto& info) { return caseName("Material", info.param.material); });

}  // namespace
}  // namespace varmikon
