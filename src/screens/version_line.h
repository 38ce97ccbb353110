#pragma once
// The version line of the title screen and of the report banner: "ВЕРСИЯ", the version and
// its year.

#include <cstddef>
#include <string>
#include <string_view>

#include "codepage/cp866.h"
#include "notation/format_parser.h"
#include "screens/program_version.h"

namespace varmikon {

// `lead` blanks, the version line, then blanks up to `width` characters (UTF-8 text).
constexpr FixedText<256> versionLineText(int lead, int width) {
  FixedText<256> line;
  line.appendBlanks(static_cast<size_t>(lead));
  line.append("ВЕРСИЯ ");
  line.append(kProgramVersion);
  line.append("  ");
  line.append(kProgramYear);
  // One byte a character in code page 866, so its length counts what the screen shows.
  const auto shown = static_cast<int>(utf8ToCp866Into(line.view(), nullptr));
  if (shown < width) line.appendBlanks(static_cast<size_t>(width - shown));
  return line;
}

inline std::string versionLine(int lead, int width) {
  return std::string(versionLineText(lead, width).view());
}

}  // namespace varmikon
