#include "notation/format_match.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

using namespace std::string_literals;
using Fields = std::vector<std::string>;

TEST(FormatMatch, HandsBackEachValueFieldAsItsColumns) {
  const LineFormat format(R"(11X, "│", 2X, F5.2, 3X, "│", 5X, I2)");
  const std::vector<std::string> lines = {cp("           │    .06   │     13")};
  EXPECT_EQ(matchLines(format, lines), (Fields{"  .06", "13"}));
}

TEST(FormatMatch, RefusesLinesWhoseTextsOrBlanksDiffer) {
  const LineFormat format(R"(11X, "RK  =", F7.3, "(м.кв С)/Вт")");
  const std::string written = cp("           RK  =  1.555(м.кв С)/Вт");
  EXPECT_TRUE(matchLines(format, std::vector<std::string>{written}));
  for (const std::string& line :
       {cp("          RK  =  1.555(м.кв С)/Вт"),    // one blank short in front
        cp("           RK  =  1.555(м.кв С)/Вт "),  // a blank beyond the end
        cp("           RK =   1.555(м.кв С)/Вт"),   // the text moved
        cp("           RK  =  1.555(м.кв С)/Вт"s.substr(0, 30))}) {
    EXPECT_FALSE(matchLines(format, std::vector<std::string>{line})) << cp866ToUtf8(line);
  }
}

// Blanks at the end of a line are never written, so the line ends before them.
TEST(FormatMatch, TrailingBlanksOfALineAreNotExpected) {
  const LineFormat format(R"(/, 10X, "ТИП", 5X, /, 3X)");
  EXPECT_EQ(matchLines(format, std::vector<std::string>{"", cp("          ТИП"), ""}), Fields{});
  EXPECT_FALSE(matchLines(format, std::vector<std::string>{"", cp("          ТИП     "), ""}));
  EXPECT_FALSE(matchLines(format, std::vector<std::string>{"", cp("          ТИП")}));
}

TEST(FormatMatch, PrintedFieldsAreTheWritersColumns) {
  const LineFormat format(R"(10X, "│", A21, 8X, "│", F5.1, "│", 1X, I3, 2X, "│")");
  // A shorter text stands right-aligned in its field.
  EXPECT_EQ(printedFields(format, {cp("Москва"), -3.6f, std::int32_t{213}}),
            (Fields{std::string(15, ' ') + cp("Москва"), " -3.6", "213"}));
  // A value too wide for its field is the overflow fill, and is handed back as such.
  EXPECT_EQ(printedFields(format, {cp("Москва"), 1234.5f, std::int32_t{2130}})[1], "*****");
}

}  // namespace
}  // namespace varmikon
