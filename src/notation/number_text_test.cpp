#include "notation/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace varmikon {
namespace {

struct RealCase {
  float value;
  int width;
  int decimals;
  std::string written;
};

void PrintTo(const RealCase& c, std::ostream* out) {
  *out << c.value << " in F" << c.width << "." << c.decimals;
}

class RealRendering : public testing::TestWithParam<RealCase> {};

TEST_P(RealRendering, WritesTheFieldText) {
  const RealCase& c = GetParam();
  EXPECT_EQ(formatReal(c.value, c.width, c.decimals), c.written)
      << c.value << " in F" << c.width << "." << c.decimals;
}

const RealCase kExamples[] = {RealCase{0.5f, 5, 2, "  .50"}, RealCase{-0.5f, 5, 2, " -.50"},
                    RealCase{0.05f, 5, 2, "  .05"}, RealCase{0.0f, 5, 2, "  .00"},
                    RealCase{-0.004f, 5, 2, "  .00"}, RealCase{-26.0f, 5, 1, "-26.0"},
                    RealCase{-26.0f, 4, 0, "-26."}, RealCase{5.0f, 3, 0, " 5."},
                    RealCase{0.3f, 4, 0, "  0."}, RealCase{0.7f, 4, 0, "  1."},
                    RealCase{0.125f, 4, 2, " .13"}, RealCase{9.96f, 4, 1, "10.0"},
                    RealCase{9.96f, 3, 1, "***"}, RealCase{123.456f, 5, 2, "*****"},
                    RealCase{1.0f, 7, 3, "  1.000"}};
INSTANTIATE_TEST_SUITE_P(Examples, RealRendering, testing::ValuesIn(kExamples));

// Cases worked out from the exact binary values of the floats.
const RealCase kExactExpansion[] = {
        // 0.02 added a hundred times in 32 bits is 1.99999869..., shown as 2.00.
        RealCase{1.9999987f, 5, 2, " 2.00"},
        // -0.3 in F4.0 rounds to zero: no minus sign, the single zero.
        RealCase{-0.3f, 4, 0, "  0."},
        // 0.375 is exact: the half rounds away from zero, on both sides.
        RealCase{0.375f, 4, 2, " .38"}, RealCase{-0.375f, 5, 2, " -.38"},
        // 2.675 is held as 2.67499995...: the next digit is 4, so it is cut.
        RealCase{2.675f, 4, 2, "2.67"},
        // 1800 with no decimals in five columns.
        RealCase{1800.0f, 5, 0, "1800."},
        // 0.81 is held as 0.80999994...; three decimals still show .810.
        RealCase{0.81f, 6, 3, "  .810"},
        // Beyond seven significant digits the places are written as 0.
        RealCase{123456789.0f, 12, 1, " 123456800.0"}, RealCase{1.2345678f, 10, 7, " 1.2345680"},
        // The carry of the rounding at the seventh digit adds a digit in front.
        RealCase{9999999.5f, 11, 1, " 10000000.0"},
        // A value below the last kept place still rounds on its next digit.
        RealCase{0.006f, 4, 2, " .01"}, RealCase{0.004f, 4, 2, " .00"},
        // Asterisks when the sign makes it too wide.
        RealCase{-9.5f, 3, 1, "***"}, RealCase{2338.0f, 5, 0, "2338."},
        RealCase{100.0f, 3, 0, "***"}, RealCase{99.4f, 3, 0, "99."},
        // Many decimals: places past the seventh significant digit are zeros.
        RealCase{0.5f, 43, 40, "  .5000000000000000000000000000000000000000"},
        RealCase{0.0001f, 8, 6, " .000100"},
        // The largest float, 340282346638528859811704183484516925440, to seven digits.
        RealCase{3.4028235e38f, 43, 1, "  3402823" + std::string(32, '0') + ".0"},
        // 1e20 is held as 100000002004087734272: the eighth digit is 0.
        RealCase{1e20f, 25, 1, "  100000000000000000000.0"},
        // The smallest float, 1.401298464e-45: 44 zeros after the point, then 1401 and a
        // next digit 2.
        RealCase{1.4e-45f, 50, 48, " ." + std::string(44, '0') + "1401"},
        RealCase{-1.4e-45f, 5, 2, "  .00"},
        // 2^-70 = 8.470329472543e-22 in 30 decimals: 21 zeros, 8470329 (next digit 4) and
        // zeros for the two places past the seventh digit.
        RealCase{std::ldexp(1.0f, -70), 33, 30, "  ." + std::string(21, '0') + "847032900"}};
INSTANTIATE_TEST_SUITE_P(ExactExpansion, RealRendering, testing::ValuesIn(kExactExpansion));

// A process locale whose numbers have a decimal comma, if the machine has one.
bool setDecimalCommaLocale() {
  for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.utf8",
                           "ru_RU.utf8", "fr_FR.utf8", "de_DE", "ru_RU", "fr_FR"}) {
    if (std::setlocale(LC_ALL, name) != nullptr &&
        std::string(std::localeconv()->decimal_point) == ",") {
      return true;
    }
  }
  std::setlocale(LC_ALL, "C");
  return false;
}

TEST(RealRendering, DecimalCommaLocaleWritesTheSameCharacters) {
  if (!setDecimalCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma here";
  std::vector<RealCase> cases(std::begin(kExamples), std::end(kExamples));
  cases.insert(cases.end(), std::begin(kExactExpansion), std::end(kExactExpansion));
  for (const RealCase& c : cases) {
    EXPECT_EQ(formatReal(c.value, c.width, c.decimals), c.written)
        << c.value << " in F" << c.width << "." << c.decimals;
  }
  std::setlocale(LC_ALL, "C");
}

// The rule written out on the full decimal expansion that printf gives of a float (exact in
// the C library used here): cut at the decimals or the seventh significant digit, a next
// digit of 5 or more rounds away from zero, the places cut are zeros.
std::string expandedRendering(float value, int width, int decimals) {
  std::vector<char> buffer(400);
  std::snprintf(buffer.data(), buffer.size(), "%.160f", std::fabs(static_cast<double>(value)));
  const std::string expansion(buffer.data());
  const size_t point = expansion.find('.');
  const std::string digits = expansion.substr(0, point) + expansion.substr(point + 1);
  size_t keepEnd = point + static_cast<size_t>(decimals);
  if (const size_t first = digits.find_first_not_of('0'); first != std::string::npos) {
    keepEnd = std::min(keepEnd, first + 7);
  }
  std::string kept = digits.substr(0, keepEnd);
  if (digits[keepEnd] >= '5') {
    size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) kept.insert(kept.begin(), '1');
    else ++kept[i - 1];
  }
  kept.append(point + static_cast<size_t>(decimals) - keepEnd, '0');
  const std::string decimalPart = kept.substr(kept.size() - static_cast<size_t>(decimals));
  std::string integerPart = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  integerPart.erase(0, integerPart.find_first_not_of('0'));
  const bool isZero = kept.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !isZero ? "-" : "") + integerPart +
                     (isZero && decimals == 0 ? "0" : "") + "." + decimalPart;
  if (static_cast<int>(text.size()) > width) return std::string(static_cast<size_t>(width), '*');
  return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

// Every field width and decimals the report uses, over a sweep of the values a report
// holds and over floats of every magnitude from 2^-40 to 2^40, both signs.
TEST(RealRendering, AgreesWithTheFullExpansionOverASweep) {
  struct Field {
    int width;
    int decimals;
  };
  const Field fields[] = {{7, 3}, {5, 2}, {6, 1}, {8, 1}, {4, 0}, {6, 0}, {10, 5}, {14, 4}};
  std::vector<float> values;
  for (float v = -60.0f; v < 60.0f; v += 0.00731f) values.push_back(v);
  std::uint32_t state = 12345;
  for (int i = 0; i < 4000; ++i) {
    state = state * 1664525u + 1013904223u;
    const int exponent = static_cast<int>(state % 81) - 40;
    const float mantissa = 1.0f + static_cast<float>(state >> 9) / 8388608.0f;
    values.push_back(std::ldexp((state & 1) ? -mantissa : mantissa, exponent));
  }
  for (const float value : values) {
    for (const Field& f : fields) {
      ASSERT_EQ(formatReal(value, f.width, f.decimals),
                expandedRendering(value, f.width, f.decimals))
          << std::hexfloat << value << " in F" << f.width << "." << f.decimals;
    }
  }
}

TEST(RealRendering, AppendsToTheLineBeingBuilt) {
  std::string line = "t=";
  appendReal(line, -26.0f, 6, 1);
  appendInteger(line, 2409, 5);
  EXPECT_EQ(line, "t= -26.0 2409");
}

TEST(RealRendering, NotANumberFillsTheField) {
  EXPECT_EQ(formatReal(std::numeric_limits<float>::quiet_NaN(), 5, 2), "*****");
  EXPECT_EQ(formatReal(std::numeric_limits<float>::infinity(), 4, 1), "****");
}

struct IntegerCase {
  int value;
  int width;
  const char* written;
};

TEST(IntegerRendering, RightAlignsOrFillsWithAsterisks) {
  const IntegerCase cases[] = {{10, 1, "*"},        {-5, 3, " -5"},    {0, 2, " 0"},
                               {7, 1, "7"},         {-5, 1, "*"},      {214, 3, "214"},
                               {2409, 5, " 2409"},  {-12, 2, "**"},
                               {-2147483647 - 1, 11, "-2147483648"}};
  for (const auto& c : cases) {
    EXPECT_EQ(formatInteger(c.value, c.width), c.written) << c.value << " in I" << c.width;
  }
}

}  // namespace
}  // namespace varmikon
