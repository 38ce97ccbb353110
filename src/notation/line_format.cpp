#include "notation/line_format.h"

#include <stdexcept>

#include "codepage/cp866.h"

namespace varmikon {
namespace {

// The format text's own character classes, ASCII only and apart from any locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Recursive-descent reader of the format text.
class FormatParser {
 public:
  explicit FormatParser(std::string_view text) : text_(text) {}

  std::vector<FormatItem> parseAll() {
    auto items = parseList();
    skipSpace();
    if (pos_ != text_.size()) fail("unexpected character");
    return items;
  }

 private:
  std::vector<FormatItem> parseList() {
    std::vector<FormatItem> items;
    // Room for the items of most lists at once: no list is moved as it grows.
    items.reserve(countItems());
    for (;;) {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] == ')') return items;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      items.push_back(parseItem());
    }
  }

  // The commas of the list from here to its end, outside texts and inner groups: one more
  // than its items, or the number of them when the list ends in a comma.
  size_t countItems() const {
    size_t count = 1;
    int depth = 0;
    for (size_t at = pos_; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == '"' || c == '\'') {
        at = text_.find(c, at + 1);
        if (at == std::string_view::npos) break;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')') {
        if (depth-- == 0) break;
      } else if (c == ',' && depth == 0) {
        ++count;
      }
    }
    return count;
  }

  FormatItem parseItem() {
    FormatItem item;
    const char c = text_[pos_];
    if (c == '/') {
      ++pos_;
      item.kind = FormatItem::Kind::NewLine;
      return item;
    }
    if (c == '"' || c == '\'') return parseText(c);
    const int count = isDigit(c) ? parseNumber() : -1;
    skipSpace();
    if (pos_ >= text_.size()) fail("item ends early");
    const char code = upper(text_[pos_]);
    ++pos_;
    if (code == 'X') {
      item.kind = FormatItem::Kind::Blanks;
      item.width = count < 0 ? 1 : count;
      return item;
    }
    item.repeat = count < 0 ? 1 : count;
    if (item.repeat < 1) fail("repeat count below 1");
    switch (code) {
      case '(':
        item.kind = FormatItem::Kind::Group;
        item.items = parseList();
        if (pos_ >= text_.size() || text_[pos_] != ')') fail("group not closed");
        ++pos_;
        return item;
      case 'I':
        item.kind = FormatItem::Kind::Integer;
        item.width = parseWidth();
        return item;
      case 'A':
        item.kind = FormatItem::Kind::Chars;
        item.width = parseWidth();
        return item;
      case 'F':
        item.kind = FormatItem::Kind::Real;
        item.width = parseWidth();
        if (pos_ >= text_.size() || text_[pos_] != '.') fail("F needs decimals");
        ++pos_;
        item.decimals = parseNumber();
        if (item.decimals >= item.width) fail("F decimals too many");
        return item;
      default:
        fail("unknown edit code");
    }
  }

  FormatItem parseText(char quote) {
    const size_t end = text_.find(quote, pos_ + 1);
    if (end == std::string_view::npos) fail("text not closed");
    FormatItem item;
    item.kind = FormatItem::Kind::Text;
    item.text = utf8ToCp866(text_.substr(pos_ + 1, end - pos_ - 1));
    pos_ = end + 1;
    return item;
  }

  int parseWidth() {
    const int width = parseNumber();
    if (width < 1) fail("field width below 1");
    return width;
  }

  int parseNumber() {
    if (pos_ >= text_.size() || !isDigit(text_[pos_])) {
      fail("number expected");
    }
    int value = 0;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > 100000) fail("number too large");
    }
    return value;
  }

  void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  }

  [[noreturn]] void fail(const char* what) const {
    throw std::invalid_argument(std::string("line format: ") + what + " at " +
                                std::to_string(pos_) + " in: " + std::string(text_));
  }

  std::string_view text_;
  size_t pos_ = 0;
};

bool anyValueItem(const std::vector<FormatItem>& items) {
  for (const auto& item : items) {
    if (item.takesValue()) return true;
    if (item.kind == FormatItem::Kind::Group && anyValueItem(item.items)) return true;
  }
  return false;
}

}  // namespace

LineFormat::LineFormat(std::string_view text) : items_(FormatParser(text).parseAll()) {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].kind == FormatItem::Kind::Group) reversionStart_ = i;
  }
  hasValueItems_ = anyValueItem(items_);
}

}  // namespace varmikon
