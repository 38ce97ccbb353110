#include "notation/field_writer.h"

#include <optional>
#include <string_view>

#include "notation/field_kinds.h"
#include "notation/format_walk.h"
#include "notation/format_walkers.h"
#include "notation/number_text.h"

namespace varmikon {
namespace {

// A value in its field, always the field's width: a shorter text stands right-aligned, a
// longer one gives its first w characters; a number too wide is asterisks.
void appendField(std::string& out, const FormatItem& item, const FieldValue& value) {
  const auto width = static_cast<size_t>(item.width);
  switch (item.kind) {
    case FormatItem::Kind::Integer:
      appendInteger(out, value.integer(), item.width);
      break;
    case FormatItem::Kind::Real:
      appendReal(out, value.real(), item.width, item.decimals);
      break;
    default: {
      const std::string_view text = value.text();
      if (text.size() < width) out.append(width - text.size(), ' ');
      out += text.substr(0, width);
      break;
    }
  }
}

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
    appendField(current_, item, values_[index]);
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

  std::span<const FieldValue> values_;
  std::vector<std::string> lines_;
  std::string current_;
  size_t pendingBlanks_ = 0;
};

// Each value field's text as the writer puts it in its columns, the rest of the format
// passed over; no texts when a field of the first pass is left without a value.
class FieldTextWriter {
 public:
  explicit FieldTextWriter(std::span<const FieldValue> values) : values_(values) {}

  void blanks(int) {}
  bool text(std::string_view) { return true; }
  bool newLine() { return true; }
  bool field(const FormatItem& item, size_t index) {
    if (index >= values_.size()) return false;
    appendField(texts_.emplace_back(), item, values_[index]);
    return true;
  }

  std::vector<std::string> take() { return std::move(texts_); }

 private:
  std::span<const FieldValue> values_;
  std::vector<std::string> texts_;
};

}  // namespace

std::optional<std::vector<std::string>> checked_kinds::writeFieldTexts(
    const LineFormat& format, std::span<const FieldValue> values) {
  FieldTextWriter writer(values);
  if (!FormatWalk(format, writer).once()) return std::nullopt;
  return writer.take();
}

std::vector<std::string> checked_kinds::writeLines(const LineFormat& format,
                                                   std::span<const FieldValue> values) {
  LineWriter writer(values);
  FormatWalk(format, writer).forValues(values.size());
  return writer.finish();
}

std::vector<std::string> formatLines(const LineFormat& format, std::span<const FieldValue> values) {
  checkWrittenKinds(format, values);
  return checked_kinds::writeLines(format, values);
}

}  // namespace varmikon
