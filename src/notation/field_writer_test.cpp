/*
 * Checks how a format and its values become lines: each case passes both to formatLines and
 * compares the whole list of lines, so a missing or extra empty line fails too. The cases go from
 * slashes and blanks through texts and numbers in their columns to values that outnumber the
 * fields or run out. The last one covers formats and values that are refused with an exception.
 */
#include "notation/field_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

using Lines = std::vector<std::string>;

// A text value is only a view, so strings made in the argument list must last until the call
// returns, as they do here.
Lines lines(const char* format, std::vector<FieldValue> values = {}) {
  return formatLines(LineFormat(format), values);
}

TEST(FieldWriter, EverySlashEndsALineEvenAnEmptyOne) {
  EXPECT_EQ(lines("/, /"), (Lines{"", "", ""}));
  EXPECT_EQ(lines(R"(/, /, 12X, "ТЕКСТ")"), (Lines{"", "", std::string(12, ' ') + cp("ТЕКСТ")}));
  EXPECT_EQ(lines("//"), (Lines{"", "", ""}));
}

TEST(FieldWriter, TrailingBlanksAddNothing) {
  EXPECT_EQ(lines(R"("AB", 5X)"), (Lines{"AB"}));
  // The 12 blanks are still pending when the slash ends the line, and are dropped with it.
  EXPECT_EQ(lines(R"(12X, /, 3X, "C")"), (Lines{"", "   C"}));
  EXPECT_EQ(lines(R"("A", 2X, "B", 4X)"), (Lines{"A  B"}));
}

TEST(FieldWriter, QuotationMarkItemStandsBetweenTexts) {
  EXPECT_EQ(lines(R"("КЛАВИШУ ", '"', "ENTER", '"')"), (Lines{cp("КЛАВИШУ \"ENTER\"")}));
}

TEST(FieldWriter, TextsInCharacterFields) {
  // Widths count bytes: in code page 866 this name takes 6, so A8 leaves two blanks.
  const std::string name = cp("Москва");
  // Shorter: blanks in front; longer: the first w characters; equal: all of it.
  EXPECT_EQ(lines("A8", {name}), (Lines{"  " + name}));
  EXPECT_EQ(lines("A3", {name}), (Lines{name.substr(0, 3)}));
  EXPECT_EQ(lines("1X, A6", {name}), (Lines{" " + name}));
  // Trailing blanks of a value are part of it.
  EXPECT_EQ(lines("A4, \"|\"", {std::string("ab  ")}), (Lines{"ab  |"}));
}

TEST(FieldWriter, RepeatedItemsTakeOneValueEach) {
  EXPECT_EQ(lines("3I2", {1, 22, 333}), (Lines{" 122**"}));
  EXPECT_EQ(lines("2F4.1, A1", {1.5f, -2.0f, std::string("x")}), (Lines{" 1.5-2.0x"}));
}

TEST(FieldWriter, ValuesLeftOverRevertToTheLastGroup) {
  std::vector<std::string> names;
  std::vector<FieldValue> values;
  for (int i = 0; i < 45; ++i) names.push_back("N" + std::to_string(i + 1));
  // Values are made only once all names are in place, since a growing vector would move the short
  // strings they view.
  for (const auto& name : names) values.emplace_back(name);
  const Lines written = formatLines(LineFormat("3(5X, A3)"), values);
  ASSERT_EQ(written.size(), 15u);
  EXPECT_EQ(written[0], "      N1      N2      N3");  // A3 puts a blank before N1
  EXPECT_EQ(written[14], "     N43     N44     N45");
}

TEST(FieldWriter, RevertsToTheLastGroupWithItsRepeatCountAndWhatFollowsIt) {
  // The head stands once; the group of two names comes again, then the tail text.
  EXPECT_EQ(lines(R"("H", 2(1X, I1), "T")", {1, 2, 3, 4, 5}),
            (Lines{"H 1 2T", " 3 4T", " 5"}));
}

TEST(FieldWriter, RevertsToTheStartWithoutAGroup) {
  EXPECT_EQ(lines(R"("<", I2)", {1, 2, 3}), (Lines{"< 1", "< 2", "< 3"}));
}

TEST(FieldWriter, StopsAtTheFirstFieldWithoutAValue) {
  EXPECT_EQ(lines(R"(2(3X, A2), "END")", {std::string("ab")}), (Lines{"   ab"}));
  EXPECT_EQ(lines(R"("LIST", /, 5X, A2)"), (Lines{"LIST", ""}));
  EXPECT_EQ(lines(R"(/, 10X, "A", I3, "B")"), (Lines{"", std::string(10, ' ') + "A"}));
}

TEST(FieldWriter, WrongValueKindOrMissingFieldsAreProgrammingErrors) {
  // Unrefused, the real would be written as 0, its unset whole number.
  EXPECT_THROW(lines("I3", {1.0f}), std::logic_error);
  EXPECT_THROW(lines(R"("TEXT")", {1}), std::logic_error);
  EXPECT_THROW(LineFormat("3Q"), std::invalid_argument);
  EXPECT_THROW(LineFormat(R"("open)"), std::invalid_argument);
  EXPECT_THROW(LineFormat("2(I3"), std::invalid_argument);
}

}  // namespace
}  // namespace varmikon
