#include "screens/version_line.h"

#include "codepage/cp866.h"
#include "screens/program_version.h"

namespace varmikon {

std::string versionLine(int lead, int width) {
  std::string line = std::string(static_cast<size_t>(lead), ' ') + "ВЕРСИЯ ";
  line.append(kProgramVersion).append("  ").append(kProgramYear);
  // One byte a character in code page 866, so its length counts what the screen shows.
  const int shown = static_cast<int>(cp(line).size());
  if (shown < width) line.append(static_cast<size_t>(width - shown), ' ');
  return line;
}

}  // namespace varmikon
