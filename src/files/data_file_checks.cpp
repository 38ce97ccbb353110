#include "files/data_file_checks.h"

#include <algorithm>

#include "codepage/utf8_text.h"
#include "failure/failure_lines.h"
#include "failure/run_end.h"

namespace varmikon {

std::optional<std::string> utf8Problem(const std::string& name, std::string_view content) {
  if (content.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    return failure_lines::dataFileByteOrderMark(name);
  }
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
