#include "report/report_text.h"

#include <array>

#include "codepage/cp866.h"
#include "codepage/utf8_text.h"

namespace varmikon {
namespace {

// Code page 1251 holds the Cyrillic letters at 0xC0 to 0xFF, where code page 866 has box
// drawing and only half the small letters; a report in code page 866 always has capitals
// at 0x80 to 0x9F, which code page 1251 uses for punctuation.
bool looksLikeCp1251(std::string_view bytes) {
  bool letters = false;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 && byte < 0xC0 && byte != 0xA8 && byte != 0xB8 && byte != 0xB9) return false;
    letters = letters || byte >= 0xC0;
  }
  return letters;
}

char32_t cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return U'А' + (byte - 0xC0);
  switch (byte) {
    case 0xA8:
      return U'Ё';
    case 0xB8:
      return U'ё';
    case 0xB9:
      return U'№';
    default:
      return U'?';
  }
}

std::string cp1251ToCp866(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    out += static_cast<char>(unicodeToCp866(cp1251ToUnicode(static_cast<unsigned char>(c))));
  }
  return out;
}

// The text in code page 866, and which code page it came from.
std::string decoded(std::string_view bytes, ReportConversions& conversions) {
  if (bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark) {
    conversions.utf8 = conversions.byteOrderMark = true;
    return utf8ToCp866(bytes.substr(kUtf8ByteOrderMark.size()));
  }
  if (utf8FormOf(bytes).beyondAscii) {
    conversions.utf8 = true;
    return utf8ToCp866(bytes);
  }
  if (looksLikeCp1251(bytes)) {
    conversions.cp1251 = true;
    return cp1251ToCp866(bytes);
  }
  return std::string(bytes);
}

bool isControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\r' && c != '\n') || byte == 0x7F;
}

// Splits the text at its line ends, which must all be CR LF or all LF.
void splitLines(std::string_view text, ReportText& report) {
  std::optional<bool> withCr;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) {
      report.lastLineCut = true;
      report.cutLine = std::string(text);
      return;
    }
    std::string_view line = text.substr(0, end);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    if (!withCr) withCr = cr;
    if (*withCr != cr && !report.problem) {
      report.problem = {ReportFault::MixedLineEnds, static_cast<int>(report.lines.size()) + 1};
    }
    report.lines.emplace_back(line);
    text.remove_prefix(end + 1);
  }
  report.conversions.lfLineEnds = withCr == false;
}

}  // namespace

ReportText reportTextOf(std::string_view bytes) {
  ReportText report;
  if (bytes.empty()) {
    report.problem = {ReportFault::Empty, 0};
    return report;
  }
  const std::string text = decoded(bytes, report.conversions);
  splitLines(text, report);
  if (report.problem) return report;
  for (size_t i = 0; i < report.lines.size(); ++i) {
    for (const char c : report.lines[i]) {
      if (isControlByte(c)) {
        report.problem = {ReportFault::ControlBytes, static_cast<int>(i) + 1};
        return report;
      }
    }
  }
  return report;
}

}  // namespace varmikon
