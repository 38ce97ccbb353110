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

// Builds the lines as the walk goes, each in the buffer and handed to the sink at its end:
// each value field takes the next value, which has the kind of its field.
class LineWriter {
 public:
  LineWriter(std::span<const FieldValue> values, std::string& current, LineSink& sink)
      : values_(values), current_(current), sink_(sink) {
    current_.clear();
  }

  // Blanks count only when something follows them on the same line.
  void blanks(int count) { pendingBlanks_ += static_cast<size_t>(count); }

  bool text(std::string_view text) {
    startItem();
    current_ += text;
    return true;
  }

  bool newLine() {
    sink_.line(current_);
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

 private:
  void startItem() {
    current_.append(pendingBlanks_, ' ');
    pendingBlanks_ = 0;
  }

  std::span<const FieldValue> values_;
  std::string& current_;
  LineSink& sink_;
  size_t pendingBlanks_ = 0;
};

// The lines kept, one string each.
class LineList final : public LineSink {
 public:
  void line(std::string_view text) override { lines_.emplace_back(text); }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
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

void checked_kinds::writeEachLine(const LineFormat& format, std::span<const FieldValue> values,
                                  std::string& buffer, LineSink& sink) {
  LineWriter writer(values, buffer, sink);
  FormatWalk(format, writer).forValues(values.size());
  writer.newLine();
}

std::vector<std::string> checked_kinds::writeLines(const LineFormat& format,
                                                   std::span<const FieldValue> values) {
  std::string buffer;
  LineList lines;
  writeEachLine(format, values, buffer, lines);
  return lines.take();
}

std::vector<std::string> formatLines(const LineFormat& format, std::span<const FieldValue> values) {
  checkWrittenKinds(format, values);
  return checked_kinds::writeLines(format, values);
}

void formatEachLine(const LineFormat& format, std::span<const FieldValue> values,
                    std::string& buffer, LineSink& sink) {
  checkWrittenKinds(format, values);
  checked_kinds::writeEachLine(format, values, buffer, sink);
}

}  // namespace varmikon
