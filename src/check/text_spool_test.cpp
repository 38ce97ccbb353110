// The table rows held until their verdicts are known: each read back as it was added,
// in any order, the empty row and rows of many sizes among them.

#include "check/text_spool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varmikon {
namespace {

TEST(TextSpool, GivesBackEachRowAtItsPlace) {
  TextSpool spool;
  const std::vector<std::string> rows = {"a,b,", "", std::string(70000, 'x') + ",",
                                         "\xd0\x9f\xd0\xb5,"};
  std::vector<TextSpool::Place> places;
  for (const std::string& row : rows) places.push_back(spool.add(row));
  for (size_t i = rows.size(); i-- > 0;) EXPECT_EQ(spool.read(places[i]), rows[i]) << i;
}

}  // namespace
}  // namespace varmikon
