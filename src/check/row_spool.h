#pragma once
// The table rows of a check waiting for their verdicts, which are known only when every
// report has been read: kept in an unnamed temporary file, so that a group of any size
// holds the same memory, and in memory where no such file can be made.

#include <cstdint>
#include <string>
#include <string_view>

#include "check/handed_in_file.h"

namespace varmikon {

class RowSpool {
 public:
  // Where a row stands.
  struct Place {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
  };

  RowSpool();

  Place add(std::string_view row);
  // The row at a place; throws std::runtime_error when the file cannot be read.
  std::string read(Place place) const;

 private:
  Descriptor file_;     // an unnamed file under the temporary folder, gone when closed
  std::string memory_;  // the rows, when there is no file
  std::uint64_t end_ = 0;
};

}  // namespace varmikon
