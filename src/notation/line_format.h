#pragma once
// A line format in the field notation, parsed once from its text.
//
// The text is a comma-separated list of items: nX (blanks), "text" and 'text' (literal
// text; '"' is the quotation mark), / (new line), Iw, Fw.d, Aw, each optionally with a
// repeat count (3A1, 2F5.1), and k(...) groups. Texts are written in UTF-8 in the sources
// and held in code page 866.
//
// The program's own formats are written with the suffix _format, R"(10X, A37)"_format: they
// are parsed and their texts converted as the program is compiled, so a malformed one does
// not compile, and the running program has nothing to do for them. A format made while
// the program runs is parsed then, by the same parser.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "notation/format_parser.h"

namespace varmikon {

class LineFormat {
 public:
  // Parses the format text; a malformed text is a programming error (std::invalid_argument).
  explicit LineFormat(std::string_view text);
  // A format compiled with the program: its parts stay where they are.
  template <size_t Items, size_t Chars>
  explicit LineFormat(const CompiledFormat<Items, Chars>& compiled) : parts_(compiled.parts()) {}

  std::span<const FormatItem> items() const { return parts_.items.first(parts_.outerItems); }
  std::span<const FormatItem> itemsOf(const FormatItem& group) const {
    return parts_.items.subspan(group.at, group.size);
  }
  std::string_view textOf(const FormatItem& text) const {
    return {parts_.texts.data() + text.at, text.size};
  }
  // Index of the last top-level group, where output reverts when values remain; 0 if none.
  size_t reversionStart() const { return parts_.reversionStart; }
  bool hasValueItems() const { return parts_.hasValueItems; }

 private:
  struct Parsed;
  std::shared_ptr<const Parsed> parsed_;  // a format parsed as the program runs: its parts
  FormatParts parts_;
};

// The program's own formats: R"(10X, A37)"_format.
template <FormatSource Text>
LineFormat operator""_format() {
  return LineFormat(kCompiledFormat<Text>);
}

}  // namespace varmikon
