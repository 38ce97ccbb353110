#pragma once
// A line format in the field notation, parsed once from its text, when it is first used.
//
// The text is a comma-separated list of items: nX (blanks), "text" and 'text' (literal
// text; '"' is the quotation mark), / (new line), Iw, Fw.d, Aw, each optionally with a
// repeat count (3A1, 2F5.1), and k(...) groups. Texts are written in UTF-8 in the sources
// and held in code page 866.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varmikon {

struct FormatItem {
  enum class Kind { Blanks, Text, NewLine, Integer, Real, Chars, Group };
  Kind kind = Kind::Text;
  int repeat = 1;
  int width = 0;     // Blanks: the count; Integer, Real, Chars: the field width
  int decimals = 0;  // Real only
  std::string text;  // Text only, code page 866
  std::vector<FormatItem> items;  // Group only

  bool takesValue() const {
    return kind == Kind::Integer || kind == Kind::Real || kind == Kind::Chars;
  }
};

class LineFormat {
 public:
  // Keeps the format text, parsed when the format is first used: of the formats of all the
  // screens and messages a run shows only some. A malformed text is a programming error
  // (std::invalid_argument); builds with assertions, those of the tests, parse every format
  // as it is made, so that a bad one is caught at start-up and not first in a run.
  explicit LineFormat(std::string_view text);

  const std::vector<FormatItem>& items() const { return parsed().items; }
  // Index of the last top-level group, where output reverts when values remain; 0 if none.
  size_t reversionStart() const { return parsed().reversionStart; }
  bool hasValueItems() const { return parsed().hasValueItems; }

 private:
  struct Parsed {
    std::vector<FormatItem> items;
    size_t reversionStart = 0;
    bool hasValueItems = false;
  };
  // The program uses its formats from one thread.
  const Parsed& parsed() const {
    if (!parsed_) parsed_ = parse(text_);
    return *parsed_;
  }
  static Parsed parse(std::string_view text);

  std::string text_;
  mutable std::optional<Parsed> parsed_;
};

}  // namespace varmikon
