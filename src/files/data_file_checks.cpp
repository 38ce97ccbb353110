#include "files/data_file_checks.h"

#include <algorithm>

#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// True when the line is valid UTF-8 and holds a Cyrillic letter (А to я, Ё, ё). A line of
// code page 866 with Cyrillic letters in it is almost never valid UTF-8.
bool readsAsUtf8Cyrillic(std::string_view line) {
  bool cyrillic = false;
  for (size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    size_t length = lead < 0x80             ? 1
                    : (lead & 0xE0) == 0xC0 ? 2
                    : (lead & 0xF0) == 0xE0 ? 3
                    : (lead & 0xF8) == 0xF0 ? 4
                                            : 0;
    if (length == 0 || lead == 0xC0 || lead == 0xC1 || at + length > line.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      if (!continuation(static_cast<unsigned char>(line[at + k]))) return false;
    }
    if (length == 2) {
      const unsigned code =
          (lead & 0x1Fu) << 6 | (static_cast<unsigned char>(line[at + 1]) & 0x3Fu);
      if ((code >= 0x410 && code <= 0x44F) || code == 0x401 || code == 0x451) cyrillic = true;
    }
    at += length;
  }
  return cyrillic;
}

}  // namespace

std::optional<std::string> utf8Problem(const std::string& name, std::string_view content) {
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    return failure_lines::dataFileByteOrderMark(name);
  }
  int lineNumber = 0;
  for (size_t start = 0; start < content.size();) {
    const size_t end = std::min(content.find('\n', start), content.size());
    ++lineNumber;
    if (readsAsUtf8Cyrillic(content.substr(start, end - start))) {
      return failure_lines::dataFileInUtf8(name, lineNumber);
    }
    start = end + 1;
  }
  return std::nullopt;
}

void checkDataLine(const std::string& name, int lineNumber, std::string_view line) {
  // A line almost never holds one: a first pass without a branch a byte tells whether it
  // does, and only then are its bytes looked at one by one.
  unsigned controls = 0;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    controls |= static_cast<unsigned>(byte < 0x20) | static_cast<unsigned>(byte == 0x7F);
  }
  if (controls == 0) return;
  for (size_t at = 0; at < line.size(); ++at) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte >= 0x20 && byte != 0x7F) continue;
    failRun(failure_lines::dataFileControlCharacter(name, lineNumber, static_cast<int>(at + 1),
                                                    byte));
  }
}

}  // namespace varmikon
