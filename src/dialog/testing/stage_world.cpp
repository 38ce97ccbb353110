#include "dialog/testing/stage_world.h"

#include <algorithm>

#include "codepage/cp866.h"

namespace varmikon {

std::string padded(const std::string& utf8, size_t n) {
  std::string text = cp(utf8);
  text.resize(n, ' ');
  return text;
}

std::string textAt(const Screen& screen, int row, int column, const std::string& expected) {
  const int last = column + static_cast<int>(cp(expected).size()) - 1;
  return rowUtf8(screen, row, column, std::min(last, Screen::kColumns));
}

int rowHolding(const Screen& screen, const std::string& utf8) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (rowUtf8(screen, row).find(utf8) != std::string::npos) return row;
  }
  return 0;
}

}  // namespace varmikon
