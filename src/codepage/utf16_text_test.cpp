/*
 * Checks which form of UTF-16 one line is taken for, and the name iconv gets for a form, by direct
 * calls without files or streams. A table pairs a line's bytes and its place in the input with the
 * expected form. The parameterised test runs once per row, and the row's words give both the
 * test's name and its failure message.
 */
#include "codepage/utf16_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace varmikon {
namespace {

using namespace std::string_literals;

struct LineCase {
  const char* what;
  std::string line;  // as read up to a line feed byte, without it
  bool firstLine;
  Utf16Form form;
};

// The s suffix keeps NULs inside the strings, and literals are split between \0 and a digit
// because \01 would be one octal escape. Place decides some rows: a lone NUL is an empty
// big-endian line when first, but an empty little-endian one later, where the leading NUL is
// dropped before the units are checked.
const LineCase kLineCases[] = {
    {"a little-endian mark", "\xFF\xFE"s, true, Utf16Form::WithByteOrderMark},
    {"a big-endian mark before \"1\"", "\xFE\xFF\0" "1\0"s, true, Utf16Form::WithByteOrderMark},
    {"a mark is no mark on a later line", "\xFF\xFE"s, false, Utf16Form::None},
    // "12\r\n" in UTF-16LE: 31 00 32 00 0D 00 0A 00.
    {"little-endian first line", "1\0" "2\0\r\0"s, true, Utf16Form::LittleEndian},
    {"little-endian later line", "\0" "1\0" "2\0"s, false, Utf16Form::LittleEndian},
    {"little-endian empty later line", "\0"s, false, Utf16Form::LittleEndian},
    // "Ив 2" in UTF-16LE: 18 04 32 04 20 00 32 00.
    {"little-endian Cyrillic", "\0\x18\x04\x32\x04 \0" "2\0"s, false, Utf16Form::LittleEndian},
    // "12\n" in UTF-16BE: 00 31 00 32 00 0A.
    {"big-endian first line", "\0" "1\0" "2\0"s, true, Utf16Form::BigEndian},
    {"big-endian empty first line", "\0"s, true, Utf16Form::BigEndian},
    {"big-endian Cyrillic", "\x04\x18\x04\x32\0"s, false, Utf16Form::BigEndian},
    {"UTF-8 text", "Иванов И.И."s, true, Utf16Form::None},
    {"an empty line", ""s, false, Utf16Form::None},
    {"a NUL typed in a number", "1\0" "2"s, false, Utf16Form::None},
    {"a NUL typed after a number", "1\0"s, false, Utf16Form::None},
    {"a NUL among UTF-8 text", "Ив\0а\x01н\x1b\xff\xfeов"s, false, Utf16Form::None},
    {"units that are no plain text", "\0\x01\0\x02\0"s, false, Utf16Form::None},
};

class Utf16Lines : public testing::TestWithParam<LineCase> {};

TEST_P(Utf16Lines, FormOfTheLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(utf16FormOfLine(c.line, c.firstLine), c.form) << c.what;
}

// Each case named by its words, blanks and signs turned into underscores.
std::string caseName(const testing::TestParamInfo<LineCase>& info) {
  // GoogleTest wants every name in a suite unique, so two rows must differ in more than blanks and
  // signs.
  std::string name = info.param.what;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf16Lines, testing::ValuesIn(kLineCases), caseName);

TEST(Utf16Names, EachFormHasTheNameIconvReadsItBy) {
  EXPECT_EQ(iconvName(Utf16Form::WithByteOrderMark), "UTF-16");
  EXPECT_EQ(iconvName(Utf16Form::LittleEndian), "UTF-16LE");
  EXPECT_EQ(iconvName(Utf16Form::BigEndian), "UTF-16BE");
}

}  // namespace
}  // namespace varmikon
