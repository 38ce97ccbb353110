#include "codepage/utf8_text.h"

namespace varmikon {
namespace {

bool continues(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a sequence with this lead takes; 0 for a byte no sequence starts with.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// The code point of a sequence whose bytes all have their form, or none when the sequence
// is overlong, a surrogate or above U+10FFFF.
bool decodes(const unsigned char* bytes, size_t length, char32_t& codePoint) {
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  codePoint = bytes[0] & kLeadBits[length];
  for (size_t k = 1; k < length; ++k) codePoint = codePoint << 6 | (bytes[k] & 0x3Fu);
  return codePoint >= kLeast[length] && codePoint <= 0x10FFFF &&
         (codePoint < 0xD800 || codePoint > 0xDFFF);
}

bool isCyrillicLetter(char32_t c) { return (c >= 0x410 && c <= 0x44F) || c == 0x401 || c == 0x451; }

}  // namespace

Utf8Form utf8FormOf(std::string_view text) {
  Utf8Form form;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t at = 0; at < text.size();) {
    const size_t length = sequenceLength(bytes[at]);
    if (length == 0 || at + length > text.size()) return {};
    for (size_t k = 1; k < length; ++k) {
      if (!continues(bytes[at + k])) return {};
    }
    char32_t codePoint = 0;
    if (!decodes(bytes + at, length, codePoint)) return {};
    form.beyondAscii = form.beyondAscii || length > 1;
    form.cyrillic = form.cyrillic || isCyrillicLetter(codePoint);
    at += length;
  }
  form.wellFormed = true;
  return form;
}

}  // namespace varmikon
