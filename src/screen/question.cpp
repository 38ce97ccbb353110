#include "screen/question.h"

namespace varmikon {
namespace {

// Box-drawing and block characters of code page 866.
bool isFrameCharacter(unsigned char c) { return c >= 0xB0 && c <= 0xDF; }

}  // namespace

std::string questionWords(std::string_view promptLine) {
  const size_t marker = promptLine.find("*?*");
  if (marker != std::string_view::npos) promptLine.remove_prefix(marker + 3);
  // The words are never longer than the line: written in place and cut after.
  std::string words(promptLine.size(), ' ');
  char* const first = words.data();
  char* out = first;
  bool blank = false;
  for (const char c : promptLine) {
    if (isFrameCharacter(static_cast<unsigned char>(c))) continue;
    if (c == ' ' || c == '\t') {
      blank = out != first;
      continue;
    }
    if (blank) ++out;  // the blank already stands there
    blank = false;
    *out++ = c;
  }
  words.resize(static_cast<size_t>(out - first));
  return words;
}

}  // namespace varmikon
