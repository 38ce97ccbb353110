#include "screen/question.h"

namespace varmikon {
namespace {

// Box-drawing and block characters of code page 866.
bool isFrameCharacter(unsigned char c) { return c >= 0xB0 && c <= 0xDF; }

}  // namespace

std::string questionWords(std::string_view promptLine) {
  const size_t marker = promptLine.find("*?*");
  if (marker != std::string_view::npos) promptLine.remove_prefix(marker + 3);
  std::string words;
  bool blank = false;
  for (const char c : promptLine) {
    if (isFrameCharacter(static_cast<unsigned char>(c))) continue;
    if (c == ' ' || c == '\t') {
      blank = !words.empty();
      continue;
    }
    if (blank) words += ' ';
    blank = false;
    words += c;
  }
  return words;
}

}  // namespace varmikon
