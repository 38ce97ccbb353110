/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "check/scratch_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace varmikon {

ScratchFolder::ScratchFolder() {
  // mkdtemp replaces the six X's in place, so the string must be writable.
  std::string pattern = (std::filesystem::temp_directory_path() / "varmikon-check-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error(std::string("cannot make a temporary folder: ") +
                             std::strerror(errno));
  }
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace varmikon
