// The economic resistances the program holds, against the source table kept beside the
// data: data/sources/economic-resistance.tsv.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/testing/temp_folder.h"
#include "norms/economic_table.h"

namespace varmikon {
namespace {

// Empty fields between tabs are kept, but a tab at the very end adds no field.
std::vector<std::string> splitAtTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// The value of a field as the program stores it, a 32-bit float; false if it is no number.
bool readReal(const std::string& text, float& value) {
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  // With no number at the start, strtof leaves end at the start of the text; with something after
  // the number, end stops there. Empty text needs its own test, because its end already points at
  // the final NUL.
  return !text.empty() && *end == '\0';
}

TEST(EconomicTableSource, EveryCellHasTheValueOfTheSourceTable) {
  const std::string text =
      readWholeFile(std::string(VARMIKON_DATA_DIR) + "/sources/economic-resistance.tsv");
  ASSERT_FALSE(text.empty()) << "the source table is missing";
  std::set<std::pair<int, int>> rows;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Skipped lines still count in number, so the messages give the line's true place in the
    // source file.
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = splitAtTabs(line);
    // Two index fields and eleven values; the assertion also guards the subscripts below.
    ASSERT_EQ(fields.size(), 2u + kEconomicColumns) << "line " << number << ": " << line;
    const int kind = std::atoi(fields[0].c_str());
    const int group = std::atoi(fields[1].c_str());
    ASSERT_TRUE(kind >= 1 && kind <= 3 && group >= 1 && group <= 3) << "line " << number;
    EXPECT_TRUE(rows.insert({kind, group}).second)
        << "kind " << kind << ", group " << group << " twice in the source table";
    for (int column = 1; column <= kEconomicColumns; ++column) {
      float source = 0;
      // Fields 0 and 1 are the kind and group, so column 1 is field 2.
      ASSERT_TRUE(readReal(fields[static_cast<size_t>(column) + 1], source)) << "line " << number;
      // Exact comparison is meant: both sides are the same decimal rounded to a 32-bit float.
      EXPECT_EQ(economicResistance(kind, group, column), source)
          << "kind " << kind << ", group " << group << ", " << (column + 1) * 1000
          << " degree-days";
    }
  }
  // With kinds and groups held to 1-3 and pairs kept once in the set, nine pairs are all the
  // combinations.
  EXPECT_EQ(rows.size(), 9u) << "the source table must hold every kind in every group";
}

}  // namespace
}  // namespace varmikon
