#include "terminal/screen_text.h"

namespace varmikon {

std::string screenText(const Screen& screen, const TerminalCodec& codec) {
  std::string text;
  size_t upToLastText = 0;
  for (int row = 1; row <= Screen::kRows; ++row) {
    std::string line = codec.toTerminal(screen.rowText(row));
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
    if (!line.empty()) upToLastText = text.size();
  }
  text.resize(upToLastText);
  return text;
}

}  // namespace varmikon
