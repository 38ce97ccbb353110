#pragma once
// The bytes of a file the check reads whole: a handed-in report, the report and error lines
// of a replayed run.

#include <optional>
#include <string>

namespace varmikon {

// Nothing if the file cannot be opened or is a folder.
std::optional<std::string> wholeFile(const std::string& path);

}  // namespace varmikon
