#pragma once
// What a typed number answers: the question in its own words, for an error line, and how
// the question is put again after an answer has been refused.

#include <functional>
#include <string>
#include <string_view>

namespace varmikon {

// Draws the question again with the refusal line (one formatted line, code page 866) under
// its prompt, so that the next line typed answers it.
using AskAgain = std::function<void(std::string_view refusalLine)>;

struct Question {
  std::string words;  // code page 866, no frame characters or markers; empty when unnamed
  AskAgain askAgain;  // empty: the refusal line alone is written
};

// The words of a question as a prompt line shows them: what follows its "*?*" marker, with
// frame and block characters left out and runs of blanks made one.
std::string questionWords(std::string_view promptLine);

}  // namespace varmikon
