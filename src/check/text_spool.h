#pragma once
// The texts of the reports a check keeps until every report has been read, when the
// verdicts are known (the student lines, the table rows waiting for their verdicts): kept
// in an unnamed temporary file, so that a group of any size holds about the same memory,
// and in memory where no such file can be made.

#include <cstdint>
#include <string>
#include <string_view>

#include "check/handed_in_file.h"

namespace varmikon {

class TextSpool {
 public:
  // Where a text stands.
  struct Place {
    std::uint64_t offset = 0;
    std::uint32_t size = 0;
  };

  TextSpool();

  Place add(std::string_view text);
  // The text at a place; throws std::runtime_error when the file cannot be read.
  std::string read(Place place) const;

 private:
  Descriptor file_;     // an unnamed file under the temporary folder, gone when closed
  std::string memory_;  // the texts, when there is no file
  std::uint64_t end_ = 0;
};

}  // namespace varmikon
