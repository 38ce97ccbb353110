/*
 * Reads a file in binary mode, so that no line end is translated.
 */
#include "check/whole_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace varmikon {

std::optional<std::string> wholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Opening a folder as a stream can succeed on Linux, so it is tested for separately.
  if (!in || std::filesystem::is_directory(path)) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace varmikon
