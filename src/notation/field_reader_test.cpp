#include "notation/field_reader.h"

#include <gtest/gtest.h>

namespace varmikon {
namespace {

float readReal(const char* format, const char* line) {
  float value = -999;
  const FieldTarget targets[] = {FieldTarget(value)};
  readFields(LineFormat(format), line, targets);
  return value;
}

struct RealInput {
  const char* format;
  const char* line;
  float value;
};

TEST(FieldReader, RealFields) {
  const RealInput cases[] = {
      {"F5.1", "  -35", -3.5f},     // no point: the last d digits are decimals
      {"F5.1", " -3.5", -3.5f},     // a point: as written
      {"F4.2", "  81", 0.81f},      {"F4.2", ".81 ", 0.81f},
      {"F3.0", "-31", -31.0f},      {"F4.0", "1285", 1285.0f},
      {"F5.1", "     ", 0.0f},      // all blanks
      {"F5.1", "", 0.0f},           // beyond the end of a short line
      {"F5.1", "- 3 5", -3.5f},     // blanks anywhere are ignored
      {"F6.2", "1.5E2 ", 150.0f},   {"F6.2", "15d-1 ", 0.015f},  // exponent after implied decimals
      {"F7.2", " 2.5e+1", 25.0f},   {"2X, F3.0", "xx 12", 12.0f},
      {"F6.2", "1.5-2 ", 0.015f},   // a sign after the digits starts an exponent
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(readReal(c.format, c.line), c.value) << c.format << " '" << c.line << "'";
  }
}

TEST(FieldReader, CommaEndsANumericFieldAndTheNextStartsAfterIt) {
  float first = 0;
  float second = 0;
  const FieldTarget targets[] = {FieldTarget(first), FieldTarget(second)};
  readFields(LineFormat("F5.0, F3.0"), "12,7  ", targets);
  EXPECT_FLOAT_EQ(first, 12.0f);
  EXPECT_FLOAT_EQ(second, 7.0f);
}

TEST(FieldReader, WholeFieldsIntoBothSizes) {
  std::int32_t days = -1;
  std::int16_t zone = -1;
  std::int16_t code = -1;
  const FieldTarget targets[] = {FieldTarget(days), FieldTarget(zone), FieldTarget(code)};
  readFields(LineFormat("I3, 2X, I1, 2X, I1"), "214  2", targets);
  EXPECT_EQ(days, 214);
  EXPECT_EQ(zone, 2);
  EXPECT_EQ(code, 0);  // past the end of the line
}

TEST(FieldReader, TextFieldsTakeTheirColumnsWithBlanks) {
  std::string name;
  std::string longer;
  std::string shorter;
  const FieldTarget targets[] = {FieldTarget(name, 5), FieldTarget(longer, 6),
                                 FieldTarget(shorter, 2)};
  // w = L: as is; w < L: padded; w > L: the last L columns.
  readFields(LineFormat("A5, A4, A4"), "ab   cdefghij", targets);
  EXPECT_EQ(name, "ab   ");
  EXPECT_EQ(longer, "cdef  ");
  EXPECT_EQ(shorter, "ij");
}

TEST(FieldReader, ShortLineReadsTextAsBlanks) {
  std::string name;
  const FieldTarget targets[] = {FieldTarget(name, 6)};
  readFields(LineFormat("2X, A6"), "  Ab", targets);
  EXPECT_EQ(name, "Ab    ");
}

struct BadField {
  const char* format;
  const char* line;
  int first;
  int last;
};

TEST(FieldReader, NonNumbersNameTheirColumns) {
  const BadField cases[] = {{"2X, F3.0", "  ab", 3, 5},  {"F4.2", "1.2.", 1, 4},
                            {"F5.1", "  -  ", 1, 5},     {"F5.1", " 1E  ", 1, 5},
                            {"I3", "1.5", 1, 3},         {"I3", " 9x", 1, 3}};
  for (const auto& c : cases) {
    float real = 0;
    std::int32_t whole = 0;
    const bool isWhole = c.format[0] == 'I';
    const FieldTarget targets[] = {isWhole ? FieldTarget(whole) : FieldTarget(real)};
    try {
      readFields(LineFormat(c.format), c.line, targets);
      ADD_FAILURE() << "read '" << c.line << "' with " << c.format;
    } catch (const FieldError& error) {
      EXPECT_EQ(error.firstColumn(), c.first) << c.line;
      EXPECT_EQ(error.lastColumn(), c.last) << c.line;
    }
  }
}

TEST(FieldReader, WholeNumbersOutOfTheirRange) {
  std::int16_t zone = 0;
  const FieldTarget small[] = {FieldTarget(zone)};
  EXPECT_THROW(readFields(LineFormat("I6"), " 40000", small), FieldError);
  std::int32_t days = 0;
  const FieldTarget large[] = {FieldTarget(days)};
  EXPECT_THROW(readFields(LineFormat("I12"), " 99999999999", large), FieldError);
  readFields(LineFormat("I11"), "-2147483648", large);
  EXPECT_EQ(days, -2147483647 - 1);
}

TEST(FieldReader, RealOutOfRange) {
  float value = 0;
  const FieldTarget targets[] = {FieldTarget(value)};
  EXPECT_THROW(readFields(LineFormat("F8.0"), "1.0E99  ", targets), FieldError);
}

}  // namespace
}  // namespace varmikon
