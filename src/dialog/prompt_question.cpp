/*
 * Formats a stage's prompt once into lines that serve twice: the last one with words names the
 * question, and all of them are written again under a refusal.
 */
#include "dialog/prompt_question.h"

#include <vector>

#include "notation/field_writer.h"

namespace varmikon {

Question promptQuestion(Console& console, const LineFormat& prompt,
                        std::initializer_list<FieldValue> values) {
  std::vector<std::string> lines =
      formatLines(prompt, std::span<const FieldValue>(values.begin(), values.size()));
  // The last line with words is the question; lines before it only lead up to it.
  std::string words;
  for (const std::string& line : lines) {
    if (std::string lineWords = questionWords(line); !lineWords.empty()) words = lineWords;
  }
  // The lines are copied into the closure because it outlives this call; the console is held by
  // reference and must outlive the Question.
  return Question{words, [&console, lines](std::string_view refusal) {
                    console.writeLine(refusal);
                    for (const std::string& line : lines) console.writeLine(line);
                  }};
}

std::string refusalLine(const LineFormat& refusal, std::initializer_list<FieldValue> values) {
  return formatLines(refusal, std::span<const FieldValue>(values.begin(), values.size())).front();
}

}  // namespace varmikon
