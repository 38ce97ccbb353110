#pragma once
// Readable names for the cases of parameterised tests: GoogleTest allows only letters,
// digits and underscores, so the parts of a case (typed answers, numbers, UTF-8 words) are
// spelt out in those, `0,12` as 0Comma12, `Первый` as Pervyj and blanks as underscores, and
// joined by underscores.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace varmikon {

namespace case_name_detail {

// The Latin spelling of the Cyrillic letter at code point `code`, or nullptr.
inline const char* latinOf(unsigned code) {
  static const char* const kUpper[32] = {
      "A", "B", "V", "G", "D", "E", "Zh", "Z",  "I",  "J",   "K", "L", "M", "N", "O",  "P",
      "R", "S", "T", "U", "F", "H", "C",  "Ch", "Sh", "Sch", "",  "Y", "",  "E", "Yu", "Ya"};
  static const char* const kLower[32] = {
      "a", "b", "v", "g", "d", "e", "zh", "z",  "i",  "j",   "k", "l", "m", "n", "o",  "p",
      "r", "s", "t", "u", "f", "h", "c",  "ch", "sh", "sch", "",  "y", "",  "e", "yu", "ya"};
  if (code >= 0x410 && code < 0x430) return kUpper[code - 0x410];
  if (code >= 0x430 && code < 0x450) return kLower[code - 0x430];
  if (code == 0x401) return "Yo";
  if (code == 0x451) return "yo";
  return nullptr;
}

inline const char* wordOf(char c) {
  switch (c) {
    case '-':
      return "Minus";
    case '+':
      return "Plus";
    case ',':
      return "Comma";
    case '.':
      return "Point";
    case ' ':
      return "_";
    case '"':
    case '\'':
      return "";
    case '*':
      return "Star";
    case '/':
      return "Slash";
    case '\t':
      return "Tab";
    case '\r':
      return "CR";
    case '\n':
      return "LF";
    default:
      return nullptr;
  }
}

inline void appendText(std::string& name, std::string_view text) {
  if (text.empty()) name += "Empty";
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += static_cast<char>(c);
    } else if (const char* word = wordOf(text[i])) {
      name += word;
    } else if (const char* latin = (c & 0xE0) == 0xC0 && i + 1 < text.size()
                                       ? latinOf(((c & 0x1Fu) << 6) |
                                                 (static_cast<unsigned char>(text[i + 1]) & 0x3Fu))
                                       : nullptr) {
      name += latin;
      ++i;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "x%02X", c);
      name += hex;
    }
  }
}

template <typename Part>
void appendPart(std::string& name, const Part& part) {
  if (!name.empty()) name += '_';
  if constexpr (std::is_same_v<Part, std::vector<std::string>>) {
    for (size_t i = 0; i < part.size(); ++i) {
      if (i > 0) name += "Then";
      appendText(name, part[i]);
    }
  } else if constexpr (std::is_floating_point_v<Part>) {
    char text[32];  // the shortest text that reads back as the same value
    const auto written = std::to_chars(text, text + sizeof text, part);
    appendText(name, std::string_view(text, static_cast<size_t>(written.ptr - text)));
  } else if constexpr (std::is_integral_v<Part>) {
    appendText(name, std::to_string(part));
  } else {
    appendText(name, std::string_view(part));
  }
}

}  // namespace case_name_detail

// The parts of a case, each spelt out, joined by underscores.
template <typename... Parts>
std::string caseName(const Parts&... parts) {
  std::string name;
  (case_name_detail::appendPart(name, parts), ...);
  return name;
}

}  // namespace varmikon
