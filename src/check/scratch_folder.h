#pragma once
// A folder of the check's own under the temporary folder, removed with what it holds: the
// one folder a class is replayed in.

#include <filesystem>

namespace varmikon {

class ScratchFolder {
 public:
  // Throws std::runtime_error if no folder can be made.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace varmikon
