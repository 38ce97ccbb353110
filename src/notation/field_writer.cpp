#include "notation/field_writer.h"

#include <string_view>

#include "notation/field_kinds.h"
#include "notation/format_walk.h"
#include "notation/format_walkers.h"
#include "notation/number_text.h"

namespace varmikon {
namespace {

// Builds the lines as the walk goes: each value field takes the next value, which has the
// kind of its field.
class LineWriter {
 public:
  explicit LineWriter(std::span<const FieldValue> values) : values_(values) {}

  // Blanks count only when something follows them on the same line.
  void blanks(int count) { pendingBlanks_ += static_cast<size_t>(count); }

  bool text(std::string_view text) {
    startItem();
    current_ += text;
    return true;
  }

  bool newLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
    pendingBlanks_ = 0;
    return true;
  }

  // False when no value is left: output stops there.
  bool field(const FormatItem& item, size_t index) {
    if (index >= values_.size()) return false;
    startItem();
    const FieldValue& value = values_[index];
    switch (item.kind) {
      case FormatItem::Kind::Integer:
        appendInteger(current_, value.integer(), item.width);
        break;
      case FormatItem::Kind::Real:
        appendReal(current_, value.real(), item.width, item.decimals);
        break;
      default:
        appendText(value.text(), static_cast<size_t>(item.width));
        break;
    }
    return true;
  }

  std::vector<std::string> finish() {
    newLine();
    return std::move(lines_);
  }

 private:
  void startItem() {
    current_.append(pendingBlanks_, ' ');
    pendingBlanks_ = 0;
  }

  // A shorter text stands right-aligned, a longer one gives its first w characters.
  void appendText(std::string_view text, size_t width) {
    if (text.size() < width) current_.append(width - text.size(), ' ');
    current_ += text.substr(0, width);
  }

  std::span<const FieldValue> values_;
  std::vector<std::string> lines_;
  std::string current_;
  size_t pendingBlanks_ = 0;
};

}  // namespace

std::vector<std::string> checked_kinds::writeLines(const LineFormat& format,
                                                   std::span<const FieldValue> values) {
  LineWriter writer(values);
  FormatWalk(format, writer).forValues(values.size());
  return writer.finish();
}

std::vector<std::string> formatLines(const LineFormat& format,
                                     std::span<const FieldValue> values) {
  checkWrittenKinds(format, values);
  return checked_kinds::writeLines(format, values);
}

}  // namespace varmikon
