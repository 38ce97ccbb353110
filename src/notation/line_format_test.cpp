#include "notation/line_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "codepage/cp866.h"
#include "notation/field_writer.h"

namespace varmikon {
namespace {

using Lines = std::vector<std::string>;

Lines lines(const LineFormat& format, std::vector<FieldValue> values) {
  return formatLines(format, values);
}

// A format's items as text, the texts in code page 866 and each group's items in
// parentheses: I2x3 is an I2 repeated three times.
std::string described(const LineFormat& format, std::span<const FormatItem> items) {
  std::string text;
  for (const FormatItem& item : items) {
    switch (item.kind) {
      case FormatItem::Kind::Blanks:
        text += std::to_string(item.width) + "X";
        break;
      case FormatItem::Kind::Text:
        text += "[" + std::string(format.textOf(item)) + "]";
        break;
      case FormatItem::Kind::NewLine:
        text += "/";
        break;
      case FormatItem::Kind::Integer:
        text += "I" + std::to_string(item.width);
        break;
      case FormatItem::Kind::Real:
        text += "F" + std::to_string(item.width) + "." + std::to_string(item.decimals);
        break;
      case FormatItem::Kind::Chars:
        text += "A" + std::to_string(item.width);
        break;
      case FormatItem::Kind::Group:
        text += "(" + described(format, format.itemsOf(item)) + ")";
        break;
    }
    if (item.repeat != 1) text += "x" + std::to_string(item.repeat);
    text += " ";
  }
  return text;
}

std::string described(const LineFormat& format) {
  return described(format, format.items()) + "| reverts at " +
         std::to_string(format.reversionStart()) + (format.hasValueItems() ? ", values" : "");
}

struct BothWays {
  LineFormat compiled;
  LineFormat parsed;
  std::string expected;
};

// The format compiled with the program and the same text parsed as it runs.
template <FormatSource Text>
BothWays bothWays(const std::string& expected) {
  return {LineFormat(kCompiledFormat<Text>), LineFormat(Text.view()), expected};
}

TEST(LineFormat, CompiledAsTheProgramIsCompiledAsWhenParsedAsItRuns) {
  const BothWays cases[] = {
      bothWays<R"(/, 12X, "ТЕКСТ ╔═╗", 3(1X, I2, /), 2F5.2, '"', A37)">(
          "/ 12X [" + cp("ТЕКСТ ╔═╗") + "] (1X I2 / )x3 F5.2x2 [\"] A37 | reverts at 3, values"),
      // Groups within groups, and an outer group before the end: the reversion point.
      bothWays<R"("H", 2(1X, 3(I1, "a"), /), "T")">(
          "[H] (1X (I1 [a] )x3 / )x2 [T] | reverts at 1, values"),
      // Items side by side without commas, commas doubled, lower-case edit codes, blanks.
      bothWays<R"(//"A""B" , , 2x,i3,f5.1 ,a2,)">(
          "/ / [A] [B] 2X I3 F5.1 A2 | reverts at 0, values"),
      bothWays<"">("| reverts at 0"),
      bothWays<R"(/, /, 4X, "ЗОНА R", /)">("/ / 4X [" + cp("ЗОНА R") + "] / | reverts at 0"),
  };
  for (const BothWays& c : cases) {
    EXPECT_EQ(described(c.compiled), c.expected);
    EXPECT_EQ(described(c.parsed), c.expected);
  }
}

TEST(LineFormat, CompiledFormatWritesItsLines) {
  const LineFormat format(R"(2X, "ЖЖ", I3, /, 1X, F5.2)"_format);
  EXPECT_EQ(lines(format, {std::int32_t{7}, 1.5f}), (Lines{"  " + cp("ЖЖ") + "  7", "  1.50"}));
}

TEST(LineFormat, ACopyOfAParsedFormatOutlivesIt) {
  const LineFormat copy = [] {
    const LineFormat original(R"(2(I2, "x"))");
    return LineFormat(original);  // NOLINT: the copy is what is tested
  }();
  EXPECT_EQ(lines(copy, {std::int32_t{1}, std::int32_t{2}}), (Lines{" 1x 2x"}));
}

TEST(LineFormat, MalformedTextParsedAsTheProgramRunsIsRefused) {
  for (const char* text : {"3Q", R"("open)", "2(I3", "F5", "F3.3", "0I2", "A0", "I2 )"}) {
    EXPECT_THROW(LineFormat{text}, std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace varmikon
