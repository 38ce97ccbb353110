#pragma once
// A line format in the field notation, parsed once from its text.
//
// The text is a comma-separated list of items: nX (blanks), "text" and 'text' (literal
// text; '"' is the quotation mark), / (new line), Iw, Fw.d, Aw, each optionally with a
// repeat count (3A1, 2F5.1), and k(...) groups. Texts are written in UTF-8 in the sources
// and held in code page 866.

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
  // Parses the format text; a malformed text is a programming error (std::invalid_argument).
  explicit LineFormat(std::string_view text);

  const std::vector<FormatItem>& items() const { return items_; }
  // Index of the last top-level group, where output reverts when values remain; 0 if none.
  size_t reversionStart() const { return reversionStart_; }
  bool hasValueItems() const { return hasValueItems_; }

 private:
  std::vector<FormatItem> items_;
  size_t reversionStart_ = 0;
  bool hasValueItems_ = false;
};

}  // namespace varmikon
