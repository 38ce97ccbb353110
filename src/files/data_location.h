#pragma once
// Which copy of a data or template file a run reads: the working folder's, so that a
// teacher's edited file is used, and otherwise the one installed with the program.

#include <string>

namespace varmikon {

struct DataFileLocation {
  std::string path;  // the file to open
  // The installation's data folder when it was searched too, so that the error for a
  // missing file names it; empty when there is no installation.
  std::string installedFolder;
};

// The data folder of the installation the running program belongs to, found from the
// program's own place so that a moved installation still finds it; empty when there is none,
// as for a program in its build tree.
std::string installedDataFolder();

// The working folder's file when anything of that name stands there, else the installed
// folder's copy when it has one, else the working folder's (missing) file.
DataFileLocation locateDataFile(const std::string& workingFolder,
                                const std::string& installedFolder, const std::string& name);

}  // namespace varmikon
