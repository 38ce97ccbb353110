/*
 * Parses a format text while the program runs, into growing storage that copies of the format then
 * share.
 */
#include "notation/line_format.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace varmikon {

void formatFailure(std::string_view text, size_t at, const char* what) {
  throw std::invalid_argument(std::string("line format: ") + what + " at " + std::to_string(at) +
                              " in: " + std::string(text));
}

// The items and texts of a format parsed as the program runs.
struct LineFormat::Parsed {
  std::vector<FormatItem> items;
  std::string texts;
};

namespace {

class GrowingSink {
 public:
  explicit GrowingSink(std::vector<FormatItem>& items, std::string& texts)
      : items_(items), texts_(texts) {}
  size_t reserveItems(size_t count) {
    // Growth may move the items, so places are indexes: with 3 items held, room for 2 starts at 3.
    items_.resize(items_.size() + count);
    return items_.size() - count;
  }
  void setItem(size_t at, FormatItem item) { items_[at] = item; }
  FormatItem itemAt(size_t at) const { return items_[at]; }
  format_parsing::TextPlace addText(std::string_view utf8) {
    const size_t at = texts_.size();
    // A character takes one byte in code page 866 and at least one in UTF-8, so this is room
    // enough: "ТИП" is 6 bytes in, 3 out.
    texts_.resize(at + utf8.size());
    const size_t size = utf8ToCp866Into(utf8, texts_.data() + at);
    texts_.resize(at + size);
    return {at, size};
  }

 private:
  std::vector<FormatItem>& items_;
  std::string& texts_;
};

}  // namespace

LineFormat::LineFormat(std::string_view text) {
  auto parsed = std::make_shared<Parsed>();
  GrowingSink sink(parsed->items, parsed->texts);
  const format_parsing::Outer outer = format_parsing::FormatParser(text, sink).parseAll();
  // The views are taken after parsing, when nothing resizes any more, and point into the Parsed
  // object, which keeps its address as parsed_ is moved or copied.
  parts_ = {parsed->items, outer.items, parsed->texts, outer.reversionStart, outer.hasValueItems};
  parsed_ = std::move(parsed);
}

}  // namespace varmikon
