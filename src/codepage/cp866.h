#pragma once
// Code page 866, the program's own character set, and its Unicode forms.

#include <string>
#include <string_view>

namespace varmikon {

// The Unicode code point of a code page 866 byte.
char32_t cp866ToUnicode(unsigned char byte);

// The code page 866 byte of a code point, or '?' where the code page has none.
unsigned char unicodeToCp866(char32_t codePoint);

// UTF-8 text to code page 866; a character without a code page 866 form, or a
// malformed UTF-8 sequence, becomes '?'.
std::string utf8ToCp866(std::string_view utf8);

// Code page 866 text to UTF-8.
std::string cp866ToUtf8(std::string_view cp866);

// Shorthand for the program's fixed texts, which are written in UTF-8 in the sources.
inline std::string cp(std::string_view utf8) { return utf8ToCp866(utf8); }

}  // namespace varmikon
