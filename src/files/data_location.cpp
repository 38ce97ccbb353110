#include "files/data_location.h"

#include <filesystem>
#include <system_error>

#include "files/install_layout.h"

namespace varmikon {
namespace {

namespace fs = std::filesystem;

// Anything of that name, a dangling link or a folder included: the run then reports what is
// wrong with it rather than quietly reading another file.
bool standsThere(const std::string& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

}  // namespace

std::string installedDataFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return "";
  const fs::path folder = (program.parent_path() / kDataFolderFromProgram).lexically_normal();
  if (!fs::is_directory(folder, error)) return "";
  return folder.string();
}

DataFileLocation locateDataFile(const std::string& workingFolder,
                                const std::string& installedFolder, const std::string& name) {
  const std::string working = workingFolder + "/" + name;
  if (installedFolder.empty() || standsThere(working)) return {working, ""};
  const std::string installed = installedFolder + "/" + name;
  std::error_code error;
  if (fs::is_regular_file(installed, error)) return {installed, installedFolder};
  return {working, installedFolder};
}

}  // namespace varmikon
