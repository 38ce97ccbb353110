/*
 * Gives each test its own directory under the system's temporary folder and byte-exact helpers to
 * fill and read it. The constructor makes the directory, the file helpers resolve names inside it,
 * and the destructor deletes the whole tree.
 */
#include "files/testing/temp_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace varmikon {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "varmikon-XXXXXX").string();
  // mkdtemp replaces the X's in the buffer itself, so the pattern holds the real folder name only
  // after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // A test may have taken away its own write permission on the folder, without which the entries
  // could not be deleted. The error code keeps the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempFolder::read(const std::string& name) const { return readWholeFile(file(name)); }

bool TempFolder::exists(const std::string& name) const {
  return std::filesystem::exists(file(name));
}

std::string readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string crlfLines(const std::initializer_list<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

void copyShippedData(const std::string& folder) {
  // The build names the data files once, blank-separated.
  std::istringstream names(VARMIKON_DATA_FILE_NAMES);
  for (std::string name; names >> name;) {
    std::filesystem::copy_file(std::string(VARMIKON_DATA_DIR) + "/" + name, folder + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace varmikon
