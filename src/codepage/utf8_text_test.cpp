/*
 * Feeds byte strings to utf8FormOf and compares all three flags of the result, so a flag wrongly
 * set fails a case as much as one missing. The cases run from empty and ASCII text through
 * characters of two to four bytes to malformed input.
 */
#include "codepage/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

struct FormCase {
  const char* name;
  // Built from plain literals, which end at their first NUL; a case holding a NUL would need an
  // explicit length.
  std::string bytes;
  bool wellFormed, beyondAscii, cyrillic;
};

// GoogleTest finds this by argument type and shows the case's name as the parameter's value
// instead of a dump of its bytes.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class Utf8FormOf : public testing::TestWithParam<FormCase> {};

TEST_P(Utf8FormOf, TellsWellFormedTextAndWhatItHolds) {
  const FormCase& c = GetParam();
  const Utf8Form form = utf8FormOf(c.bytes);
  EXPECT_EQ(form.wellFormed, c.wellFormed);
  EXPECT_EQ(form.beyondAscii, c.beyondAscii);
  EXPECT_EQ(form.cyrillic, c.cyrillic);
}

// Malformed cases expect all flags false, even after a good letter: D0 9C sets beyondAscii and
// cyrillic, then FF makes the function return a fresh form. The overlong E0 80 AF has valid lead
// and continuation bytes but decodes to 2F, below the 800 that three bytes require.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8FormOf,
    testing::Values(
        FormCase{"empty", "", true, false, false},
        FormCase{"ascii", "BASE1 -26.0", true, false, false},
        FormCase{"cyrillic", "Москва", true, true, true},
        FormCase{"yo capital and small", "\xD0\x81\xD1\x91", true, true, true},
        // U+0400 and U+0450 stand just outside А to я and are not Ё or ё.
        FormCase{"cyrillic block but no letter of the code page", "\xD0\x80\xD1\x90", true, true,
                 false},
        FormCase{"box drawing only", "\xE2\x94\x82\xE2\x94\x80", true, true, false},
        FormCase{"four bytes", "\xF0\x9F\x98\x80", true, true, false},
        FormCase{"the same letters in code page 866", cp("Москва"), false, false, false},
        FormCase{"box drawing in code page 866", cp("│──┐"), false, false, false},
        FormCase{"a letter cut short", "\xD0", false, false, false},
        FormCase{"a stray continuation byte", "A\x80", false, false, false},
        FormCase{"overlong slash", "\xC0\xAF", false, false, false},
        FormCase{"overlong in three bytes", "\xE0\x80\xAF", false, false, false},
        FormCase{"surrogate", "\xED\xA0\x80", false, false, false},
        FormCase{"above U+10FFFF", "\xF4\x90\x80\x80", false, false, false},
        FormCase{"lead byte F5", "\xF5\x80\x80\x80", false, false, false},
        FormCase{"a good letter, then a bad byte", "\xD0\x9C\xFF", false, false, false}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace varmikon
