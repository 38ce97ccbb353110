#pragma once
// Where the check reads the data files: every one from the folder that --data names, or, as
// the program reads them, each from the working folder and one it lacks from the
// installation. Errors are varmikon-check's lines, naming the folder they concern.

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "review/reference_data.h"

namespace varmikon {

struct DataSource {
  std::string folder;           // as given, to open
  std::string shownFolder;      // the same in code page 866, for the error lines
  bool named = false;           // given by --data: nothing is taken from elsewhere
  std::string installedFolder;  // stands in for the working folder's missing files
};

// The paths of the files of these names, each one read and found a data file (a regular
// file in code page 866), or the error line for the first that is not.
std::variant<std::vector<std::string>, std::string> locateData(const DataSource& source,
                                                               std::span<const char* const> names);

// BASE1 to BASE3 read into their tables, or the error line.
std::variant<ReferenceData, std::string> loadData(const DataSource& source);

}  // namespace varmikon
