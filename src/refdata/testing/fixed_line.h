#pragma once
// Test fixtures of fixed-column files: lines built by placing texts at their columns.

#include <string>
#include <string_view>
#include <vector>

namespace varmikon {

// One line of a data file in code page 866; columns count from 1.
class FixedLine {
 public:
  FixedLine() = default;
  // Starts from a line already in code page 866.
  explicit FixedLine(std::string cp866) : text_(std::move(cp866)) {}
  // Places the text (UTF-8) with its first character in the column, blanks before it.
  FixedLine& at(int column, std::string_view utf8);
  // Places the text so that its last character stands in the column.
  FixedLine& endingAt(int column, std::string_view utf8);
  const std::string& text() const { return text_; }
  operator const std::string&() const { return text_; }

 private:
  std::string text_;
};

// The lines of a file joined, each ended by CR LF.
std::string crlfFile(const std::vector<std::string>& lines);

}  // namespace varmikon
