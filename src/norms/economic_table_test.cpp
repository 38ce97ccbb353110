/*
 * Checks the column choice and the table lookup separately, each through a list of cases given to
 * one parameterised test, and then the refusal of bad indices. The expected values are written out
 * here by hand, so the tests need no data file.
 */
#include "norms/economic_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "codepage/testing/case_name.h"

namespace varmikon {
namespace {

// One degree-days value and the column expected for it.
struct ColumnCase {
  std::int32_t GSOT;
  int column;  // 0: outside the tables
};

class EconomicColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(EconomicColumnTest, DegreeDaysRoundDownToWholeThousands) {
  EXPECT_EQ(economicColumn(GetParam().GSOT), GetParam().column) << "GSOT " << GetParam().GSOT;
}

// The cases stand on both sides of each outer limit, 1999 and 2000, 12999 and 13000, and of the
// step from column 1 to 2 at 3000. The value 5253 lies inside a band: 5253 / 1000 is 5, less 1 is
// column 4.
INSTANTIATE_TEST_SUITE_P(Bands, EconomicColumnTest,
                         testing::Values(ColumnCase{-300, 0}, ColumnCase{0, 0}, ColumnCase{999, 0},
                                         // 1000 to 1999 would be a column 0 the tables do not have.
                                         ColumnCase{1000, 0}, ColumnCase{1999, 0},
                                         ColumnCase{2000, 1}, ColumnCase{2999, 1},
                                         ColumnCase{3000, 2}, ColumnCase{5253, 4},
                                         ColumnCase{12000, 11}, ColumnCase{12999, 11},
                                         ColumnCase{13000, 0}, ColumnCase{25000, 0}),
                         [](const auto& info) { return caseName("GSOT", info.param.GSOT); });

// The three indices, each counted from 1, and the resistance expected there.
struct TableCase {
  int constructionType;
  int roomGroup;
  int column;
  float REK;
};

class EconomicTableTest : public testing::TestWithParam<TableCase> {};

// The values are compared exactly, which holds because the table and the cases write the same
// decimals as float literals.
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
      // All three indices go into the name, since GoogleTest needs a distinct name for each case
      // of a suite and no two cases share all three.
      return caseName("Type", info.param.constructionType, "Group", info.param.roomGroup, "Column",
                      info.param.column);
    });

// Each call puts just one index a single step outside its range, below or above, and keeps the
// others valid, so a missing check on any one limit fails its own line.
TEST(EconomicTable, IndexOutsideTheTableIsRefused) {
  EXPECT_THROW(economicResistance(0, 1, 1), std::out_of_range);
  EXPECT_THROW(economicResistance(4, 1, 1), std::out_of_range);
  EXPECT_THROW(economicResistance(1, 0, 1), std::out_of_range);
  EXPECT_THROW(economicResistance(1, 4, 1), std::out_of_range);
  EXPECT_THROW(economicResistance(1, 1, 0), std::out_of_range);
  EXPECT_THROW(economicResistance(1, 1, 12), std::out_of_range);
}

}  // namespace
}  // namespace varmikon
