#pragma once
// The parser of the field notation's format text, one for the formats compiled with the
// program and for those made as it runs: it is a constant expression, and writes the items
// and texts it finds into a sink, which keeps them or only counts them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "codepage/cp866.h"

namespace varmikon {

struct FormatItem {
  enum class Kind { Blanks, Text, NewLine, Integer, Real, Chars, Group };
  Kind kind = Kind::Text;
  int repeat = 1;
  int width = 0;     // Blanks: the count; Integer, Real, Chars: the field width
  int decimals = 0;  // Real only
  // Text: its characters, at..at+size of the format's texts; Group: its items, at..at+size
  // of the format's items. LineFormat::textOf and LineFormat::itemsOf give them.
  std::uint32_t at = 0;
  std::uint32_t size = 0;

  constexpr bool takesValue() const {
    return kind == Kind::Integer || kind == Kind::Real || kind == Kind::Chars;
  }
};

// A parsed format's items and texts where they are kept, and what follows from them.
struct FormatParts {
  std::span<const FormatItem> items;  // the outer list first, from 0
  size_t outerItems = 0;
  std::string_view texts;  // code page 866
  // Index of the last outer group, where output reverts when values remain; 0 if none.
  size_t reversionStart = 0;
  bool hasValueItems = false;
};

// A malformed format text (std::invalid_argument). Not a constant expression: a malformed
// format compiled with the program stops its compilation here.
[[noreturn]] void formatFailure(std::string_view text, size_t at, const char* what);

namespace format_parsing {

// The format text's own character classes, ASCII only and apart from any locale.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Where a text was put among the format's texts.
struct TextPlace {
  size_t at = 0;
  size_t size = 0;
};

// Where the outer list ends and what it holds, once its items are in the sink.
struct Outer {
  size_t items = 0;
  size_t reversionStart = 0;
  bool hasValueItems = false;
};

// Recursive-descent reader of the format text. Each list's items are kept together: a list
// takes its room in the sink before its first item, the outer list first.
//
// A sink has:
//   size_t reserveItems(size_t count);       // room for count items; where it starts
//   void setItem(size_t at, FormatItem item);
//   FormatItem itemAt(size_t at) const;
//   TextPlace addText(std::string_view utf8); // the text in code page 866; where it is
template <typename Sink>
class FormatParser {
 public:
  constexpr FormatParser(std::string_view text, Sink& sink) : text_(text), sink_(sink) {}

  constexpr Outer parseAll() {
    const auto [first, count] = parseList();
    skipSpace();
    if (pos_ != text_.size()) fail("unexpected character");
    Outer outer{count, 0, false};
    for (size_t i = first; i < first + count; ++i) {
      if (sink_.itemAt(i).kind == FormatItem::Kind::Group) outer.reversionStart = i - first;
    }
    outer.hasValueItems = anyValueItem(first, count);
    return outer;
  }

 private:
  struct List {
    size_t first = 0;
    size_t count = 0;
  };

  constexpr List parseList() {
    const size_t room = countItems();
    List list{sink_.reserveItems(room), 0};
    for (;;) {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] == ')') return list;
      if (text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      const FormatItem item = parseItem();
      sink_.setItem(list.first + list.count++, item);
    }
  }

  // The items the list can hold from here to its end: each takes a character of its own
  // outside texts and inner groups, a slash, the quotation mark of a text or its edit code.
  constexpr size_t countItems() const {
    size_t count = 0;
    int depth = 0;
    for (size_t at = pos_; at < text_.size(); ++at) {
      const char c = text_[at];
      if (c == '"' || c == '\'') {
        count += depth == 0;
        at = closingQuote(c, at + 1);
        if (at == std::string_view::npos) break;
      } else if (c == ')') {
        if (depth-- == 0) break;
      } else if (depth == 0 && isItemCode(c)) {
        ++count;
      }
      if (c == '(') ++depth;
    }
    return count;
  }

  // Where the text that opened with `quote` closes, npos if it does not; searched by hand,
  // as string_view's search is not a constant expression in a build with sanitizers.
  constexpr size_t closingQuote(char quote, size_t from) const {
    for (size_t at = from; at < text_.size(); ++at) {
      if (text_[at] == quote) return at;
    }
    return std::string_view::npos;
  }

  static constexpr bool isItemCode(char c) {
    const char code = upper(c);
    return code == '/' || code == 'X' || code == 'I' || code == 'A' || code == 'F' || code == '(';
  }

  constexpr FormatItem parseItem() {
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
      case '(': {
        item.kind = FormatItem::Kind::Group;
        const List inner = parseList();
        item.at = static_cast<std::uint32_t>(inner.first);
        item.size = static_cast<std::uint32_t>(inner.count);
        if (pos_ >= text_.size() || text_[pos_] != ')') fail("group not closed");
        ++pos_;
        return item;
      }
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

  constexpr FormatItem parseText(char quote) {
    const size_t end = closingQuote(quote, pos_ + 1);
    if (end == std::string_view::npos) fail("text not closed");
    const std::string_view utf8 = text_.substr(pos_ + 1, end - pos_ - 1);
    const TextPlace place = sink_.addText(utf8);
    FormatItem item;
    item.kind = FormatItem::Kind::Text;
    item.at = static_cast<std::uint32_t>(place.at);
    item.size = static_cast<std::uint32_t>(place.size);
    pos_ = end + 1;
    return item;
  }

  constexpr int parseWidth() {
    const int width = parseNumber();
    if (width < 1) fail("field width below 1");
    return width;
  }

  constexpr int parseNumber() {
    if (pos_ >= text_.size() || !isDigit(text_[pos_])) fail("number expected");
    int value = 0;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > 100000) fail("number too large");
    }
    return value;
  }

  constexpr void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
  }

  constexpr bool anyValueItem(size_t first, size_t count) const {
    for (size_t i = first; i < first + count; ++i) {
      const FormatItem item = sink_.itemAt(i);
      if (item.takesValue()) return true;
      if (item.kind == FormatItem::Kind::Group && anyValueItem(item.at, item.size)) return true;
    }
    return false;
  }

  [[noreturn]] constexpr void fail(const char* what) const { formatFailure(text_, pos_, what); }

  std::string_view text_;
  Sink& sink_;
  size_t pos_ = 0;
};

// The room a format takes: items and code page 866 characters.
struct FormatRoom {
  size_t items = 0;
  size_t chars = 0;
};

// Counts the room, keeping nothing.
class RoomSink {
 public:
  constexpr size_t reserveItems(size_t count) {
    room_.items += count;
    return room_.items - count;
  }
  constexpr void setItem(size_t, FormatItem) {}
  constexpr FormatItem itemAt(size_t) const { return {}; }
  constexpr TextPlace addText(std::string_view utf8) {
    const TextPlace place{room_.chars, utf8ToCp866Into(utf8, nullptr)};
    room_.chars += place.size;
    return place;
  }
  constexpr FormatRoom room() const { return room_; }

 private:
  FormatRoom room_;
};

template <size_t Items, size_t Chars>
class ArraySink {
 public:
  constexpr ArraySink(std::array<FormatItem, Items>& items, std::array<char, Chars>& chars)
      : items_(items), chars_(chars) {}
  constexpr size_t reserveItems(size_t count) {
    usedItems_ += count;
    return usedItems_ - count;
  }
  constexpr void setItem(size_t at, FormatItem item) { items_[at] = item; }
  constexpr FormatItem itemAt(size_t at) const { return items_[at]; }
  constexpr TextPlace addText(std::string_view utf8) {
    const TextPlace place{usedChars_, utf8ToCp866Into(utf8, chars_.data() + usedChars_)};
    usedChars_ += place.size;
    return place;
  }

 private:
  std::array<FormatItem, Items>& items_;
  std::array<char, Chars>& chars_;
  size_t usedItems_ = 0;
  size_t usedChars_ = 0;
};

}  // namespace format_parsing

// A format parsed as the program is compiled, its texts in code page 866.
template <size_t Items, size_t Chars>
struct CompiledFormat {
  std::array<FormatItem, Items> items{};
  std::array<char, Chars> texts{};
  format_parsing::Outer outer;

  FormatParts parts() const {
    return {std::span<const FormatItem>(items), outer.items,
            std::string_view(texts.data(), texts.size()), outer.reversionStart,
            outer.hasValueItems};
  }
};

// Text built as a constant expression in a room of its own: a format text made of parts.
template <size_t Room>
struct FixedText {
  std::array<char, Room> chars{};
  size_t size = 0;

  constexpr void append(std::string_view text) {
    for (const char c : text) chars[size++] = c;
  }
  constexpr void appendBlanks(size_t count) {
    for (size_t i = 0; i < count; ++i) chars[size++] = ' ';
  }
  constexpr std::string_view view() const { return {chars.data(), size}; }
};

// A format's text as a template argument.
template <size_t N>
struct FormatSource {
  char text[N]{};
  constexpr FormatSource(const char (&literal)[N]) {  // NOLINT: a literal is its text
    for (size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
  // A text made as a constant expression, of N - 1 characters.
  constexpr explicit FormatSource(std::string_view made) {
    for (size_t i = 0; i + 1 < N; ++i) text[i] = made[i];
  }
  constexpr std::string_view view() const { return {text, N - 1}; }
};

template <FormatSource Text>
inline constexpr format_parsing::FormatRoom kFormatRoom = [] {
  format_parsing::RoomSink sink;
  format_parsing::FormatParser(Text.view(), sink).parseAll();
  return sink.room();
}();

template <FormatSource Text>
inline constexpr auto kCompiledFormat = [] {
  constexpr format_parsing::FormatRoom room = kFormatRoom<Text>;
  CompiledFormat<room.items, room.chars> compiled;
  format_parsing::ArraySink sink(compiled.items, compiled.texts);
  compiled.outer = format_parsing::FormatParser(Text.view(), sink).parseAll();
  return compiled;
}();

}  // namespace varmikon
