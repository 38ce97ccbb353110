#include "files/data_file_checks.h"

#include <algorithm>

#include "codepage/utf8_text.h"
#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {
namespace {

// Every Cyrillic letter in UTF-8 starts with the byte D0 or D1, so only a file holding one
// can have a line that reads as UTF-8 Cyrillic. One pass without a branch a byte tells.
bool holdsCyrillicLeadByte(std::string_view content) {
  unsigned char found = 0;
  for (const char c : content) {
    found |= static_cast<unsigned char>((static_cast<unsigned char>(c) & 0xFEu) == 0xD0u);
  }
  return found != 0;
}

}  // namespace

std::optional<std::string> utf8Problem(const std::string& name, std::string_view content) {
  if (content.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    return failure_lines::dataFileByteOrderMark(name);
  }
  if (!holdsCyrillicLeadByte(content)) return std::nullopt;
  int lineNumber = 0;
  for (size_t start = 0; start < content.size();) {
    const size_t end = std::min(content.find('\n', start), content.size());
    ++lineNumber;
    if (utf8FormOf(content.substr(start, end - start)).cyrillic) {
      return failure_lines::dataFileInUtf8(name, lineNumber);
    }
    start = end + 1;
  }
  return std::nullopt;
}

bool mayHoldControlCharacters(std::string_view content) {
  if (content.empty()) return false;
  // Bytes throughout, so that the pass takes many bytes a step. A CR ends a line only before
  // its LF, or as the file's last byte.
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  const size_t last = content.size() - 1;
  unsigned char found = 0;
  for (size_t at = 0; at < last; ++at) {
    const unsigned char byte = bytes[at];
    const bool lineEnd = (byte == '\n') | ((byte == '\r') & (bytes[at + 1] == '\n'));
    found |= static_cast<unsigned char>(((byte < 0x20) & !lineEnd) | (byte == 0x7F));
  }
  const unsigned char end = bytes[last];
  found |=
      static_cast<unsigned char>(((end < 0x20) & (end != '\n') & (end != '\r')) | (end == 0x7F));
  return found != 0;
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
