#include "notation/field_writer.h"

#include <stdexcept>

#include "notation/number_text.h"

namespace varmikon {
namespace {

// Walks the items of a format, consuming values and building lines.
class LineWriter {
 public:
  explicit LineWriter(std::span<const FieldValue> values) : values_(values) {}

  // Returns false when a value item found no value left: output stops there.
  bool run(const std::vector<FormatItem>& items, size_t from = 0) {
    for (size_t i = from; i < items.size(); ++i) {
      if (!runItem(items[i])) return false;
    }
    return true;
  }

  bool valuesRemain() const { return next_ < values_.size(); }
  size_t valuesUsed() const { return next_; }
  void endLine() {
    lines_.push_back(current_);
    current_.clear();
    pendingBlanks_ = 0;
  }
  std::vector<std::string> takeLines() { return std::move(lines_); }

 private:
  bool runItem(const FormatItem& item) {
    switch (item.kind) {
      case FormatItem::Kind::Blanks:
        // Blanks count only when something follows them on the same line.
        pendingBlanks_ += item.width;
        return true;
      case FormatItem::Kind::Text:
        put(item.text);
        return true;
      case FormatItem::Kind::NewLine:
        endLine();
        return true;
      case FormatItem::Kind::Group:
        for (int r = 0; r < item.repeat; ++r) {
          if (!run(item.items)) return false;
        }
        return true;
      default:
        for (int r = 0; r < item.repeat; ++r) {
          if (!valuesRemain()) return false;
          put(render(item, values_[next_++]));
        }
        return true;
    }
  }

  static std::string render(const FormatItem& item, const FieldValue& value) {
    switch (item.kind) {
      case FormatItem::Kind::Integer:
        if (value.kind() != FieldValue::Kind::Integer) break;
        return formatInteger(value.integer(), item.width);
      case FormatItem::Kind::Real:
        if (value.kind() != FieldValue::Kind::Real) break;
        return formatReal(value.real(), item.width, item.decimals);
      case FormatItem::Kind::Chars: {
        if (value.kind() != FieldValue::Kind::Text) break;
        const std::string_view text = value.text();
        const size_t width = static_cast<size_t>(item.width);
        if (text.size() >= width) return std::string(text.substr(0, width));
        return std::string(width - text.size(), ' ') + std::string(text);
      }
      default:
        break;
    }
    throw std::logic_error("line format: value of the wrong kind for its field");
  }

  void put(const std::string& text) {
    current_.append(pendingBlanks_, ' ');
    pendingBlanks_ = 0;
    current_ += text;
  }

  std::span<const FieldValue> values_;
  size_t next_ = 0;
  std::vector<std::string> lines_;
  std::string current_;
  size_t pendingBlanks_ = 0;
};

}  // namespace

std::vector<std::string> formatLines(const LineFormat& format,
                                     std::span<const FieldValue> values) {
  if (!values.empty() && !format.hasValueItems()) {
    throw std::logic_error("line format: values given to a format without fields");
  }
  LineWriter writer(values);
  bool complete = writer.run(format.items());
  // Values left over: the line ends and output reverts to the last group.
  while (complete && writer.valuesRemain()) {
    writer.endLine();
    const size_t usedBefore = writer.valuesUsed();
    complete = writer.run(format.items(), format.reversionStart());
    if (writer.valuesUsed() == usedBefore) {
      throw std::logic_error("line format: reverted part takes no values");
    }
  }
  writer.endLine();
  return writer.takeLines();
}

}  // namespace varmikon
