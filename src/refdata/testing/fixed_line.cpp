#include "refdata/testing/fixed_line.h"

#include "codepage/cp866.h"

namespace varmikon {

FixedLine& FixedLine::at(int column, std::string_view utf8) {
  const std::string text = cp(utf8);
  const size_t first = static_cast<size_t>(column - 1);
  if (text_.size() < first + text.size()) text_.resize(first + text.size(), ' ');
  text_.replace(first, text.size(), text);
  return *this;
}

FixedLine& FixedLine::endingAt(int column, std::string_view utf8) {
  return at(column + 1 - static_cast<int>(cp(utf8).size()), utf8);
}

std::string crlfFile(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace varmikon
