/*
 * Runs the lookup of operating conditions over pairs of regime and zone, and checks the
 * fixed-width names of both. Every pair goes through one parameterized test that compares letter
 * and index together, because a pair out of range must give blanks and still count as index 2.
 */
#include "norms/operating_conditions.h"

#include <gtest/gtest.h>

#include "codepage/testing/case_name.h"
#include "dialog/testing/stage_world.h"

namespace varmikon {
namespace {

struct ConditionsCase {
  int regime;
  int zone;
  // The whole two-character field is compared, so the blank after the letter is part of the
  // expected value.
  const char* letter;
  int index;
};

class OperatingConditionsTable : public testing::TestWithParam<ConditionsCase> {};

TEST_P(OperatingConditionsTable, LetterAndIndexByRegimeAndZone) {
  // Regime 2 with zone 3 reads place 3 * 1 + 2 = 5 of the table string, its first A, so the index
  // is 1.
  const OperatingConditions conditions =
      operatingConditions(GetParam().regime, GetParam().zone);
  EXPECT_EQ(conditions.letter, GetParam().letter);
  EXPECT_EQ(conditions.index, GetParam().index);
}

// The whole three-by-three table, and values outside it.
INSTANTIATE_TEST_SUITE_P(
    Table, OperatingConditionsTable,
    testing::Values(ConditionsCase{1, 1, "B ", 2}, ConditionsCase{1, 2, "B ", 2},
                    ConditionsCase{1, 3, "B ", 2}, ConditionsCase{2, 1, "B ", 2},
                    ConditionsCase{2, 2, "B ", 2}, ConditionsCase{2, 3, "A ", 1},
                    ConditionsCase{3, 1, "B ", 2}, ConditionsCase{3, 2, "A ", 1},
                    ConditionsCase{3, 3, "A ", 1}, ConditionsCase{0, 3, "  ", 2},
                    ConditionsCase{3, 4, "  ", 2}, ConditionsCase{4, 1, "  ", 2},
                    ConditionsCase{2, -1, "  ", 2}),
    [](const auto& info) {
      // GoogleTest needs a distinct name for each case; no pair of regime and zone repeats, so the
      // two numbers supply it.
      return caseName("Regime", info.param.regime, "Zone", info.param.zone);
    });

TEST(ZoneAndRegimeTexts, NamesPaddedTo15AndBlanksOutside1To3) {
  EXPECT_EQ(zoneText(1), padded("ВЛАЖНАЯ", 15));
  EXPECT_EQ(zoneText(2), padded("НОРМАЛЬНАЯ", 15));
  EXPECT_EQ(zoneText(3), padded("СУХАЯ", 15));
  // The range check comes before the name lookup, where 0 would give place -1; the empty text is
  // then filled to 15 blanks.
  EXPECT_EQ(zoneText(0), std::string(15, ' '));
  EXPECT_EQ(regimeText(1), padded("ВЛАЖНЫЙ", 15));
  EXPECT_EQ(regimeText(2), padded("НОРМАЛЬНЫЙ", 15));
  EXPECT_EQ(regimeText(3), padded("СУХОЙ", 15));
  EXPECT_EQ(regimeText(4), std::string(15, ' '));
}

}  // namespace
}  // namespace varmikon
