#pragma once
// The version line of the title screen and of the report banner: "ВЕРСИЯ", the version and
// its year.

#include <string>

namespace varmikon {

// `lead` blanks, the version line, then blanks up to `width` characters (UTF-8 text).
std::string versionLine(int lead, int width);

}  // namespace varmikon
