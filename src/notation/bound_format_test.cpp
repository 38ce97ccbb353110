#include "notation/bound_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "notation/field_writer.h"
#include "notation/format_match.h"

namespace varmikon {
namespace {

using Lines = std::vector<std::string>;
using Row = LineSchema<std::string, float, std::int32_t>;

struct RowValues {
  std::string name;  // code page 866
  float temperature;
  std::int32_t days;
};

bool hasOverflowFill(const std::vector<std::string>& fields) {
  for (const auto& field : fields) {
    if (field.find_first_not_of('*') == std::string::npos) return true;
  }
  return false;
}

// The same values through every format: the bound writer writes what the free one writes,
// the matcher hands back the columns the writer filled, and a line read back writes the
// same line again.
TEST(BoundFormat, WritingReadingAndMatchingAgree) {
  const char* formats[] = {
      "A8, F7.3, I5",
      "2X, A6, 1X, F5.1, 3X, I3",
      "A3, F4.0, I1",  // too narrow for most values: cut texts and asterisks
      "(A4, 1X, F6.2, 1X, I4)",
      R"("N=", A7, " T=", F6.2, " D=", I4)",
      "A5, /, 2X, F6.2, /, /, I3",
  };
  const RowValues rows[] = {{cp("Москва"), -26.0f, 214},
                            {"", 0.0f, 0},
                            {"Ab", 0.125f, -5},
                            {cp("Петропавловск"), 1234.5678f, 99999},
                            {"x", -0.004f, 7}};
  for (const char* text : formats) {
    const Row row(text);
    const LineFormat format(text);
    for (const RowValues& values : rows) {
      SCOPED_TRACE(std::string(text) + " with " + cp866ToUtf8(values.name));
      const Lines written = row.lines(values.name, values.temperature, values.days);
      const FieldValue free[] = {values.name, values.temperature, values.days};
      EXPECT_EQ(written, formatLines(format, free));
      ASSERT_EQ(written.size(), row.lineCount());

      const auto fields = row.match(written);
      ASSERT_TRUE(fields.has_value());
      ASSERT_EQ(fields->size(), 3u);
      EXPECT_EQ(*fields, *matchLines(format, written));
      EXPECT_EQ(*fields, row.printedFields(values.name, values.temperature, values.days));

      if (!row.readable()) continue;
      RowValues back{"?", -999.0f, -999};
      const auto problem = row.read(written.front(), back.name, back.temperature, back.days);
      EXPECT_EQ(problem.has_value(), hasOverflowFill(*fields));
      if (problem) continue;
      EXPECT_EQ(row.lines(back.name, back.temperature, back.days), written);
    }
  }
}

TEST(BoundFormat, OnlyFormatsWithAFieldForEachValueBeforeAnyTextRead) {
  EXPECT_TRUE(Row("A8, F7.3, I5").readable());
  EXPECT_TRUE(Row(R"(A8, F7.3, I5, "end")").readable());  // the text stands after them
  EXPECT_TRUE(Row("2(A8, F7.3, I5)").readable());          // more fields than values
  EXPECT_FALSE(Row(R"(A8, "|", F7.3, I5)").readable());
  EXPECT_FALSE(Row("A8, /, F7.3, I5").readable());
  // Three values on one field that reverts: written on three lines, never read from one.
  const LineSchema<std::int32_t, std::int32_t, std::int32_t> reverting("I3");
  EXPECT_FALSE(reverting.readable());
  EXPECT_EQ(reverting.lines(1, 22, 333), (Lines{"  1", " 22", "333"}));
  std::int32_t a = 0;
  std::int32_t b = 0;
  std::int32_t c = 0;
  EXPECT_THROW((void)reverting.read("  1 22333", a, b, c), std::logic_error);
}

TEST(BoundFormat, BindingRefusesAValueOfTheWrongKind) {
  using Whole = std::int32_t;
  EXPECT_THROW(LineSchema<float>("I3"), std::logic_error);
  EXPECT_THROW(LineSchema<Whole>("F5.1"), std::logic_error);
  EXPECT_THROW(LineSchema<std::string>("I3"), std::logic_error);
  EXPECT_THROW(LineSchema<std::int16_t>("A2"), std::logic_error);
  EXPECT_THROW((LineSchema<float, float>("F5.1, A3")), std::logic_error);
  // A value no field takes, in a format without fields or a reverted part without them.
  EXPECT_THROW(LineSchema<Whole>(R"("TEXT")"), std::logic_error);
  EXPECT_THROW((LineSchema<Whole, Whole>(R"(I2, ("x"))")), std::logic_error);
  // The check follows the values into the reverted passes: the third value meets I1.
  EXPECT_THROW((LineSchema<Whole, Whole, float>("I2, (1X, I1)")), std::logic_error);
  EXPECT_NO_THROW((LineSchema<Whole, Whole, Whole>("I2, (1X, I1)")));
  EXPECT_NO_THROW((LineSchema<std::string, float, Whole, std::int16_t>("A2, F4.1, I3, I1")));
  EXPECT_NO_THROW(LineSchema<>(R"("TEXT", /)"));
  EXPECT_THROW(LineSchema<float>(LineFormat("A4")), std::logic_error);
}

// A bound format reads a whole field only into a whole number; the free reader lets a
// real take one too, as the data files were read from the start.
TEST(BoundFormat, ReadsEachFieldIntoItsOwnKindOnly) {
  EXPECT_THROW(LineSchema<float>("I3"), std::logic_error);
  float value = 0;
  const FieldTarget targets[] = {FieldTarget(value)};
  EXPECT_EQ(readFields(LineFormat("I3"), " 12", targets), std::nullopt);
  EXPECT_FLOAT_EQ(value, 12.0f);
}

TEST(BoundFormat, ReadProblemNamesItsFieldAndColumns) {
  const LineSchema<std::string, float, std::int32_t, std::int16_t> row("A3, F4.1, I3, 2X, I1");
  std::string code;
  float temperature = 0;
  std::int32_t days = 0;
  std::int16_t zone = 0;
  EXPECT_EQ(row.read("abc x.5  7  2", code, temperature, days, zone),
            (FieldProblem{NumberProblem::NotANumber, 1, 4, 7}));
  EXPECT_EQ(code, "abc");
  EXPECT_EQ(row.read("abc 1.5 1x  2", code, temperature, days, zone),
            (FieldProblem{NumberProblem::NotAWholeNumber, 2, 8, 10}));
  EXPECT_EQ(row.read("abc 1.5  7  9", code, temperature, days, zone), std::nullopt);
  EXPECT_FLOAT_EQ(temperature, 1.5f);
  EXPECT_EQ(days, 7);
  EXPECT_EQ(zone, 9);
  // The text takes the width of its field, padded past a short line.
  EXPECT_EQ(row.read("a", code, temperature, days, zone), std::nullopt);
  EXPECT_EQ(code, "a  ");
}

}  // namespace
}  // namespace varmikon
