#include "codepage/utf16_text.h"

namespace varmikon {
namespace {

// A unit an answer file may hold: tab, carriage return, printable ASCII, the Latin and
// Cyrillic letters, general punctuation, letter-like symbols (№), arrows, mathematical
// operators and box drawing.
bool plainTextUnit(unsigned unit) {
  return unit == 0x09 || unit == 0x0D || (unit >= 0x20 && unit <= 0x7E) ||
         (unit >= 0xA0 && unit <= 0x52F) || (unit >= 0x2000 && unit <= 0x22FF) ||
         (unit >= 0x2500 && unit <= 0x259F);
}

// Whether the bytes are whole units of plain text in that byte order.
bool plainTextUnits(std::string_view bytes, bool littleEndian) {
  if (bytes.size() % 2 != 0) return false;
  for (size_t at = 0; at < bytes.size(); at += 2) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    const unsigned unit = littleEndian ? (second << 8 | first) : (first << 8 | second);
    if (!plainTextUnit(unit)) return false;
  }
  return true;
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Utf16Form utf16FormOfLine(std::string_view line, bool firstLine) {
  if (firstLine && (startsWith(line, "\xFF\xFE") || startsWith(line, "\xFE\xFF"))) {
    return Utf16Form::WithByteOrderMark;
  }
  if (line.find('\0') == std::string_view::npos) return Utf16Form::None;
  // A later little-endian line starts with the high byte of the line feed before it.
  const bool littleEndianStart = firstLine || line.front() == '\0';
  if (littleEndianStart && plainTextUnits(firstLine ? line : line.substr(1), true)) {
    return Utf16Form::LittleEndian;
  }
  if (line.back() == '\0' && plainTextUnits(line.substr(0, line.size() - 1), false)) {
    return Utf16Form::BigEndian;
  }
  return Utf16Form::None;
}

std::string_view iconvName(Utf16Form form) {
  switch (form) {
    case Utf16Form::LittleEndian:
      return "UTF-16LE";
    case Utf16Form::BigEndian:
      return "UTF-16BE";
    case Utf16Form::WithByteOrderMark:
    case Utf16Form::None:
      break;
  }
  return "UTF-16";
}

}  // namespace varmikon
