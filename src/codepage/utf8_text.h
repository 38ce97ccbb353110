#pragma once
// Text that may have been saved in UTF-8 where code page 866 was wanted: whether its bytes
// are UTF-8 at all, and what they hold beyond ASCII. A text of code page 866 with letters in
// it is almost never well-formed UTF-8.

#include <string_view>

namespace varmikon {

// The UTF-8 byte-order mark some editors put at the start of a file.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

struct Utf8Form {
  // Well-formed: no stray or missing continuation byte, no overlong form, no surrogate and
  // nothing above U+10FFFF.
  bool wellFormed = false;
  bool beyondAscii = false;  // a character of two bytes or more
  bool cyrillic = false;     // a Cyrillic letter: А to я, Ё or ё
};

Utf8Form utf8FormOf(std::string_view bytes);

}  // namespace varmikon
