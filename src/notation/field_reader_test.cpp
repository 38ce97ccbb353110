#include "notation/field_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace varmikon {
namespace {

float readReal(const char* format, const char* line) {
  float value = -999;
  const FieldTarget targets[] = {FieldTarget(value)};
  EXPECT_EQ(readFields(LineFormat(format), line, targets), std::nullopt) << format << line;
  return value;
}

struct RealInput {
  const char* format;
  const char* line;
  float value;
};

TEST(FieldReader, RealFields) {
  const RealInput cases[] = {
      {"F5.1", "  -35", -3.5f},  // no point: the last d digits are decimals
      {"F5.1", " -3.5", -3.5f},  // a point: as written
      {"F4.2", "  81", 0.81f},    {"F4.2", ".81 ", 0.81f},
      {"F3.0", "-31", -31.0f},    {"F4.0", "1285", 1285.0f},
      {"F5.1", "     ", 0.0f},                                 // all blanks
      {"F5.1", "", 0.0f},                                      // beyond the end of a short line
      {"F5.1", "- 3 5", -3.5f},                                // blanks anywhere are ignored
      {"F6.2", "1.5E2 ", 150.0f}, {"F6.2", "15d-1 ", 0.015f},  // exponent after implied decimals
      {"F7.2", " 2.5e+1", 25.0f}, {"2X, F3.0", "xx 12", 12.0f},
      {"F6.2", "1.5-2 ", 0.015f},  // a sign after the digits starts an exponent
      {"F4.0", "+ 7 ", 7.0f},     {"F4.1", " -.5", -0.5f},  // a sign before blanks or point
      {"F4.0", "1 2 ", 12.0f},    {"F3.1", " +0", 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(readReal(c.format, c.line), c.value) << c.format << " '" << c.line << "'";
  }
}

TEST(FieldReader, CommaEndsANumericFieldAndTheNextStartsAfterIt) {
  float first = 0;
  float second = 0;
  const FieldTarget targets[] = {FieldTarget(first), FieldTarget(second)};
  ASSERT_EQ(readFields(LineFormat("F5.0, F3.0"), "12,7  ", targets), std::nullopt);
  EXPECT_FLOAT_EQ(first, 12.0f);
  EXPECT_FLOAT_EQ(second, 7.0f);
}

TEST(FieldReader, WholeFieldsIntoBothSizes) {
  std::int32_t days = -1;
  std::int16_t zone = -1;
  std::int16_t code = -1;
  const FieldTarget targets[] = {FieldTarget(days), FieldTarget(zone), FieldTarget(code)};
  ASSERT_EQ(readFields(LineFormat("I3, 2X, I1, 2X, I1"), "214  2", targets), std::nullopt);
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
  ASSERT_EQ(readFields(LineFormat("A5, A4, A4"), "ab   cdefghij", targets), std::nullopt);
  EXPECT_EQ(name, "ab   ");
  EXPECT_EQ(longer, "cdef  ");
  EXPECT_EQ(shorter, "ij");
}

TEST(FieldReader, WholeNumbersReadPastBlanksAmongTheirDigits) {
  std::int32_t first = 0;
  std::int32_t second = 0;
  std::int16_t third = 0;
  const FieldTarget targets[] = {FieldTarget(first), FieldTarget(second), FieldTarget(third)};
  ASSERT_EQ(readFields(LineFormat("I5, I4, I6"), "- 1 2 + 7-32768", targets), std::nullopt);
  EXPECT_EQ(first, -12);
  EXPECT_EQ(second, 7);
  EXPECT_EQ(third, -32768);
}

// A variable read again holds the new text only, whatever it held before.
TEST(FieldReader, TextReadIntoAVariableReplacesAllItHeld) {
  std::string name = "a longer text than the field, from an earlier read";
  const FieldTarget targets[] = {FieldTarget(name, 5)};
  ASSERT_EQ(readFields(LineFormat("A3"), "xyz", targets), std::nullopt);
  EXPECT_EQ(name, "xyz  ");
}

TEST(FieldReader, ShortLineReadsTextAsBlanks) {
  std::string name;
  const FieldTarget targets[] = {FieldTarget(name, 6)};
  ASSERT_EQ(readFields(LineFormat("2X, A6"), "  Ab", targets), std::nullopt);
  EXPECT_EQ(name, "Ab    ");
}

struct BadField {
  const char* format;
  const char* line;
  int first;
  int last;
  NumberProblem why;
};

TEST(FieldReader, NonNumbersNameTheirColumnsAndWhy) {
  using P = NumberProblem;
  const BadField cases[] = {{"2X, F3.0", "  ab", 3, 5, P::NotANumber},
                            {"F4.2", "1.2.", 1, 4, P::NotANumber},
                            {"F5.1", "  -  ", 1, 5, P::NotANumber},
                            {"F4.0", "+-12", 1, 4, P::NotANumber},
                            {"F4.0", " 12-", 1, 4, P::ExponentWithoutDigits},
                            {"F5.1", " 1E  ", 1, 5, P::ExponentWithoutDigits},
                            {"F6.1", "2.5e+ ", 1, 6, P::ExponentWithoutDigits},
                            {"I3", "1.5", 1, 3, P::NotAWholeNumber},
                            {"I3", " 9x", 1, 3, P::NotAWholeNumber},
                            {"I3", " - ", 1, 3, P::SignWithoutDigits},
                            {"4X, I2", "    +", 5, 6, P::SignWithoutDigits},
                            {"I4", " 1-2", 1, 4, P::NotAWholeNumber},
                            {"I4", "+-12", 1, 4, P::NotAWholeNumber},
                            {"I4", "12 +", 1, 4, P::NotAWholeNumber}};
  for (const auto& c : cases) {
    float real = 0;
    std::int32_t whole = 0;
    const bool isWhole = c.format[std::string_view(c.format).find_last_of("IF")] == 'I';
    const FieldTarget targets[] = {isWhole ? FieldTarget(whole) : FieldTarget(real)};
    const auto problem = readFields(LineFormat(c.format), c.line, targets);
    ASSERT_TRUE(problem.has_value()) << "read '" << c.line << "' with " << c.format;
    EXPECT_EQ(*problem, (FieldProblem{c.why, 0, c.first, c.last})) << c.line;
  }
}

// The problem names the field among the value fields and its columns; the fields before
// it are read, the ones after it are not.
TEST(FieldReader, ProblemStandsAtTheFieldThatFailed) {
  std::string code;
  float first = 0;
  std::int32_t count = 0;
  float second = -1;
  float third = -1;
  const FieldTarget targets[] = {FieldTarget(code, 3), FieldTarget(first), FieldTarget(count),
                                 FieldTarget(second), FieldTarget(third)};
  const auto problem =
      readFields(LineFormat("A3, F4.1, I3, 2(F4.1)"), "abc 1.5  7 x.5 2.5", targets);
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, (FieldProblem{NumberProblem::NotANumber, 3, 11, 14}));
  EXPECT_EQ(code, "abc");
  EXPECT_FLOAT_EQ(first, 1.5f);
  EXPECT_EQ(count, 7);
  EXPECT_FLOAT_EQ(second, -1.0f);
  EXPECT_FLOAT_EQ(third, -1.0f);
}

TEST(FieldReader, WholeNumbersOutOfTheirRange) {
  const FieldProblem outOfRange{NumberProblem::WholeNumberOutOfRange, 0, 1, 6};
  std::int16_t zone = 0;
  const FieldTarget small[] = {FieldTarget(zone)};
  EXPECT_EQ(readFields(LineFormat("I6"), " 40000", small), outOfRange);
  EXPECT_EQ(readFields(LineFormat("I6"), "-32769", small), outOfRange);
  std::int32_t days = 0;
  const FieldTarget large[] = {FieldTarget(days)};
  EXPECT_EQ(readFields(LineFormat("I12"), " 99999999999", large),
            (FieldProblem{NumberProblem::WholeNumberOutOfRange, 0, 1, 12}));
  EXPECT_EQ(readFields(LineFormat("I11"), "-2147483648", large), std::nullopt);
  EXPECT_EQ(days, -2147483647 - 1);
}

// Each real read is the float nearest the written value, a tie going to the even one, as
// far as the smallest float beyond which the value is taken as zero.
TEST(FieldReader, RealsRoundedToTheNearestFloat) {
  const float one = 1.0f;
  const float aboveOne = std::nextafter(one, 2.0f);
  const RealInput cases[] = {
      {"F9.0", "16777217.", 16777216.0f},  // halfway between 2^24 and 2^24 + 2: to the even one
      {"F9.0", "16777219.", 16777220.0f},
      {"F5.1", "  0.1", 0.1f},
      {"F30.0", "1.000000059604644775390625", one},  // exactly halfway: to the even one
      {"F30.0", "1.0000000596046447753906251", aboveOne},
      {"F30.0", "1.0000000596046447753906249", one},
      {"F14.0", "3.4028235E38", std::numeric_limits<float>::max()},
      {"F14.0", "1.17549435E-38", std::numeric_limits<float>::min()},
      {"F14.0", "1.4E-45", std::numeric_limits<float>::denorm_min()},
      {"F14.0", "1E-50", 0.0f},
      {"F14.0", "-2.5E-3", -0.0025f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readReal(c.format, c.line), c.value) << c.format << " '" << c.line << "'";
  }
}

// The plain fields of the data files (a sign, up to seven digits, a point or implied
// decimals) round to the float nearest the decimal value, as the C library's strtof does,
// across the digits and decimals they come in; eight digits and more take the full
// conversion and round the same.
TEST(FieldReader, PlainRealsRoundAsTheFullConversion) {
  for (std::uint32_t digits = 1; digits < 100'000'000; digits = digits * 3 + 7) {
    for (int decimals = 0; decimals <= 11; ++decimals) {
      std::string text = std::to_string(digits);
      const std::string format = "F" + std::to_string(text.size() + 2) + "." +
                                 std::to_string(std::min<size_t>(decimals, text.size() + 1));
      const std::string scientific = "-" + text + "e-" + std::to_string(decimals);
      const float expected = std::strtof(scientific.c_str(), nullptr);
      // The same value with its point written and with the decimals implied by the format.
      std::string pointed = text;
      if (static_cast<size_t>(decimals) <= text.size()) {
        pointed.insert(pointed.size() - static_cast<size_t>(decimals), ".");
        EXPECT_EQ(readReal(format.c_str(), ("-" + pointed).c_str()), expected) << pointed;
      }
      if (static_cast<size_t>(decimals) <= text.size() + 1) {
        EXPECT_EQ(readReal(format.c_str(), (" -" + text).c_str()), expected) << format << text;
      }
    }
  }
}

TEST(FieldReader, RealOutOfRange) {
  float value = 0;
  const FieldTarget targets[] = {FieldTarget(value)};
  EXPECT_EQ(readFields(LineFormat("F8.0"), "1.0E99  ", targets),
            (FieldProblem{NumberProblem::NumberOutOfRange, 0, 1, 8}));
}

}  // namespace
}  // namespace varmikon
