#include "screens/positioned_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

TEST(PositionedText, HoldsItsTextInCodePage866MadeAsTheProgramIsCompiled) {
  static constexpr PositionedText kPlaced{3, 29, 10, "КАФЕДРА ═▓ x"};
  static_assert(kPlaced.text().size() == 12);
  EXPECT_EQ(kPlaced.text(), cp("КАФЕДРА ═▓ x"));
  EXPECT_EQ(kPlaced.row, 3);
  EXPECT_EQ(kPlaced.column, 29);
  EXPECT_EQ(kPlaced.textColor, 10);
}

// A text runs along one row: eighty characters at most, however many bytes in UTF-8.
TEST(PositionedText, TextLongerThanARowIsRefused) {
  std::string row;
  for (int column = 1; column <= Screen::kColumns; ++column) row += "Ж";
  EXPECT_EQ(PositionedText(1, 1, 7, row).text(), cp(row));
  EXPECT_THROW(PositionedText(1, 1, 7, row + "Ж"), std::length_error);
}

}  // namespace
}  // namespace varmikon
