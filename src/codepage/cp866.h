#pragma once
// Code page 866, the program's own character set, and its Unicode forms.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace varmikon {

namespace cp866_tables {

// Code points of the bytes 0x80 to 0xFF.
inline constexpr std::array<char32_t, 128> kUpperHalf = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B,
    0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433,
    0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B,
    0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};

// Every code point of the upper half lies below U+2600: a table indexed by it.
inline constexpr auto kReverse = [] {
  std::array<unsigned char, 0x2600> reverse{};
  for (size_t i = 0; i < kUpperHalf.size(); ++i)
    reverse[kUpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
  return reverse;
}();

// The bytes of U+0400 to U+047F, the Cyrillic letters, '?' where the code page has none.
inline constexpr auto kCyrillic = [] {
  std::array<unsigned char, 0x80> bytes{};
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = kReverse[0x400 + i] != 0 ? kReverse[0x400 + i] : '?';
  return bytes;
}();

constexpr bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one UTF-8 sequence at text[pos], advancing pos; U+FFFD when malformed.
constexpr char32_t decodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t c = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    return 0xFFFD;
  }
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size()) return 0xFFFD;
    const auto next = static_cast<unsigned char>(text[pos]);
    if (!continues(next)) return 0xFFFD;
    c = (c << 6) | (next & 0x3F);
    ++pos;
  }
  return c;
}

}  // namespace cp866_tables

// The Unicode code point of a code page 866 byte.
constexpr char32_t cp866ToUnicode(unsigned char byte) {
  return byte < 0x80 ? byte : cp866_tables::kUpperHalf[byte - 0x80];
}

// The code page 866 byte of a code point, or '?' where the code page has none.
constexpr unsigned char unicodeToCp866(char32_t codePoint) {
  using cp866_tables::kReverse;
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  if (codePoint >= kReverse.size() || kReverse[codePoint] == 0) return '?';
  return kReverse[codePoint];
}

// UTF-8 text to code page 866 from `out` on, one byte a character; the number of bytes.
// With no `out`, only the count. A constant expression: the fixed texts of the line formats
// are converted as the program is compiled.
constexpr size_t utf8ToCp866Into(std::string_view utf8, char* out) {
  using cp866_tables::continues;
  const auto at = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
  size_t written = 0;
  const auto put = [&](unsigned char byte) {
    if (out != nullptr) out[written] = static_cast<char>(byte);
    ++written;
  };
  // The fixed texts are ASCII, Cyrillic letters (two bytes) and box-drawing characters
  // (three bytes): those go straight through the tables, anything else through the decoder.
  size_t from = 0;
  const size_t end = utf8.size();
  while (from < end) {
    const unsigned char lead = at(from);
    if (lead < 0x80) {
      put(lead);
      ++from;
    } else if ((lead & 0xFE) == 0xD0 && end - from >= 2 && continues(at(from + 1))) {
      put(cp866_tables::kCyrillic[((lead & 1u) << 6) | (at(from + 1) & 0x3Fu)]);
      from += 2;
    } else if ((lead & 0xE0) == 0xC0 && end - from >= 2 && continues(at(from + 1))) {
      put(unicodeToCp866(((lead & 0x1Fu) << 6) | (at(from + 1) & 0x3Fu)));
      from += 2;
    } else if ((lead & 0xF0) == 0xE0 && end - from >= 3 && continues(at(from + 1)) &&
               continues(at(from + 2))) {
      put(unicodeToCp866(((lead & 0x0Fu) << 12) | ((at(from + 1) & 0x3Fu) << 6) |
                         (at(from + 2) & 0x3Fu)));
      from += 3;
    } else {
      put(unicodeToCp866(cp866_tables::decodeUtf8(utf8, from)));
    }
  }
  return written;
}

// UTF-8 text to code page 866; a character without a code page 866 form, or a
// malformed UTF-8 sequence, becomes '?'.
std::string utf8ToCp866(std::string_view utf8);

// Code page 866 text to UTF-8.
std::string cp866ToUtf8(std::string_view cp866);

// Shorthand for the program's fixed texts, which are written in UTF-8 in the sources.
inline std::string cp(std::string_view utf8) { return utf8ToCp866(utf8); }

}  // namespace varmikon
