#pragma once
// Text saved in UTF-16, as some editors save a file of answers, told apart from the one-byte
// encodings the program reads, one line at a time as the lines come in.

#include <string_view>

namespace varmikon {

enum class Utf16Form { None, WithByteOrderMark, LittleEndian, BigEndian };

// The form of UTF-16 that a line shows, as read up to a line feed byte (0x0A) and without
// it. Only the input's first line may start with a byte-order mark; every later line of a
// little-endian text starts with the NUL that followed the line feed before it, and every
// line of a big-endian text ends with the NUL that precedes its line feed. A line without a
// NUL byte, or one whose units are not all plain text (letters, digits, punctuation, Latin
// and Cyrillic), is in no form of UTF-16, so a NUL typed among other text is not taken for it.
Utf16Form utf16FormOfLine(std::string_view line, bool firstLine);

// The name iconv knows the form by: UTF-16 (which reads the mark), UTF-16LE or UTF-16BE.
std::string_view iconvName(Utf16Form form);

}  // namespace varmikon
