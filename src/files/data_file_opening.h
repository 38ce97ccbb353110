#pragma once
// Reads a data or template file whole, telling apart the ways it can fail to be there.

#include <string>

namespace varmikon {

// What opening a data file gave: its bytes, or the error line that ends the run at its
// first read. Nothing is ever created.
struct OpenedDataFile {
  std::string content;
  std::string failure;  // empty when the file was read
};

// name: the file's name for the error lines; path: where it is read from; installedFolder:
// the installation's data folder, searched too, which the line for a missing file then names
// (empty when there is none).
OpenedDataFile readDataFile(const std::string& name, const std::string& path,
                            const std::string& installedFolder = "");

}  // namespace varmikon
