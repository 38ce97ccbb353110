#pragma once
// The one walk through the items of a line format: writing, reading, matching and the
// checks of value kinds are each a visitor of it.
//
// A visitor has, for the items in order:
//   void blanks(int count);
//   bool text(std::string_view text);
//   bool newLine();
//   bool field(const FormatItem& item, size_t index);  // index: the value's, from 0
// Each answers whether the walk goes on; a walk that is told to stop stops at once.

#include <span>
#include <stdexcept>

#include "notation/line_format.h"

namespace varmikon {

template <typename Visitor>
class FormatWalk {
 public:
  FormatWalk(const LineFormat& format, Visitor& visitor) : format_(format), visitor_(visitor) {}

  // One pass over the format; true when it came to the end.
  bool once() { return walk(format_.items()); }

  // The passes that `count` values take: the whole format, then, while values remain, a new
  // line and the format again from its last group (from its start if it has none). True
  // when the last pass came to the end.
  bool forValues(size_t count) {
    if (count > 0 && !format_.hasValueItems()) {
      throw std::logic_error("line format: values given to a format without fields");
    }
    bool complete = once();
    const auto reverted = format_.items().subspan(format_.reversionStart());
    while (complete && fields_ < count) {
      const size_t before = fields_;
      complete = visitor_.newLine() && walk(reverted);
      if (fields_ == before) throw std::logic_error("line format: reverted part takes no values");
    }
    return complete;
  }

  // The value fields the walk has come to so far (a field that stopped it included).
  size_t fieldsVisited() const { return fields_; }

 private:
  bool walk(std::span<const FormatItem> items) {
    for (const FormatItem& item : items) {
      if (!step(item)) return false;
    }
    return true;
  }

  bool step(const FormatItem& item) {
    switch (item.kind) {
      case FormatItem::Kind::Blanks:
        visitor_.blanks(item.width);
        return true;
      case FormatItem::Kind::Text:
        return visitor_.text(format_.textOf(item));
      case FormatItem::Kind::NewLine:
        return visitor_.newLine();
      case FormatItem::Kind::Group:
        for (int r = 0; r < item.repeat; ++r) {
          if (!walk(format_.itemsOf(item))) return false;
        }
        return true;
      case FormatItem::Kind::Integer:
      case FormatItem::Kind::Real:
      case FormatItem::Kind::Chars:
        for (int r = 0; r < item.repeat; ++r) {
          if (!visitor_.field(item, fields_++)) return false;
        }
        return true;
    }
    return true;
  }

  const LineFormat& format_;
  Visitor& visitor_;
  size_t fields_ = 0;
};

}  // namespace varmikon
