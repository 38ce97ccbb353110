#include "codepage/cp866.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace varmikon {
namespace {

TEST(Cp866, KnownBytes) {
  EXPECT_EQ(cp("А"), "\x80");
  EXPECT_EQ(cp("я"), "\xEF");
  EXPECT_EQ(cp("Ё"), "\xF0");
  EXPECT_EQ(cp("▓"), "\xB2");
  EXPECT_EQ(cp("│┌═╜▄"), "\xB3\xDA\xCD\xBD\xDC");
  EXPECT_EQ(cp("HН"), "H\x8D");  // the Latin H and the Cyrillic Н differ
}

TEST(Cp866, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp866(cp866ToUtf8(all)), all);
}

TEST(Cp866, CharactersWithoutAFormAndBadSequencesBecomeQuestionMarks) {
  EXPECT_EQ(utf8ToCp866("€"), "?");
  EXPECT_EQ(utf8ToCp866("a\xFF" "b"), "a?b");
  EXPECT_EQ(utf8ToCp866("\xD0"), "?");
}

// The conversion a character at a time, as the rule reads: a lead byte and the continuation
// bytes it calls for make one character; a sequence cut short by a byte that does not
// continue it, or by the end, is one '?' and that byte starts the next character.
std::string oneCharacterAtATime(std::string_view utf8) {
  std::string out;
  size_t pos = 0;
  while (pos < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    int extra = lead < 0x80                   ? 0
                : lead >= 0xC0 && lead < 0xE0 ? 1
                : lead >= 0xE0 && lead < 0xF0 ? 2
                : lead >= 0xF0 && lead < 0xF8 ? 3
                                              : -1;
    char32_t c = extra == 0   ? lead
                 : extra == 1 ? lead & 0x1F
                 : extra == 2 ? lead & 0x0F
                              : lead & 0x07;
    bool whole = extra >= 0;
    for (int i = 0; whole && i < extra; ++i) {
      const bool continued =
          pos < utf8.size() && (static_cast<unsigned char>(utf8[pos]) & 0xC0) == 0x80;
      if (!continued) {
        whole = false;
        break;
      }
      c = (c << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    out += whole ? static_cast<char>(unicodeToCp866(c)) : '?';
  }
  return out;
}

std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(Cp866, EveryCodePointConvertsToItsByteOrAQuestionMark) {
  std::vector<int> byteOf(0x110000, '?');
  for (int b = 0; b < 256; ++b) byteOf[cp866ToUnicode(static_cast<unsigned char>(b))] = b;
  for (char32_t c = 0; c < 0x110000; ++c) {
    const std::string text = "a" + utf8Of(c) + "z";
    const std::string expected = {'a', static_cast<char>(byteOf[c]), 'z'};
    ASSERT_EQ(utf8ToCp866(text), expected) << "U+" << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Cp866, EveryShortByteSequenceConvertsAsOneCharacterAtATime) {
  // Every pair of bytes, then every lead byte with every pair after it: malformed, cut
  // short, overlong and well-formed sequences alike, at the end of the text and before it.
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string pair = {static_cast<char>(first), static_cast<char>(second)};
      ASSERT_EQ(utf8ToCp866(pair), oneCharacterAtATime(pair)) << first << " " << second;
      for (const int lead : {0xC3, 0xD0, 0xD1, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF8, 0xFF}) {
        const std::string three = {static_cast<char>(lead), static_cast<char>(first),
                                   static_cast<char>(second), 'x'};
        ASSERT_EQ(utf8ToCp866(three), oneCharacterAtATime(three)) << lead << " " << first;
      }
    }
  }
}

// A letter, a box-drawing character, ASCII and a byte that begins no UTF-8 sequence,
// converted as the program is compiled.
struct Converted {
  std::array<char, 8> bytes{};
  size_t size = 0;
};
constexpr Converted kConvertedWhenCompiled = [] {
  Converted converted;
  converted.size = utf8ToCp866Into("Ж╔a\xFF", converted.bytes.data());
  return converted;
}();
static_assert(utf8ToCp866Into("Ж╔a\xFF", nullptr) == 4);

TEST(Cp866, ConvertsAsTheProgramIsCompiledAsItDoesWhenItRuns) {
  const std::string_view compiled(kConvertedWhenCompiled.bytes.data(), kConvertedWhenCompiled.size);
  EXPECT_EQ(compiled,
            "\x86\xC9"
            "a?");
  EXPECT_EQ(compiled, utf8ToCp866("Ж╔a\xFF"));
}

}  // namespace
}  // namespace varmikon
