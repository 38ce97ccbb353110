#include "notation/format_match.h"

#include "notation/field_writer.h"

namespace varmikon {
namespace {

// Walks the items of a format over the lines, as the writer walks them over the values.
class LineMatcher {
 public:
  explicit LineMatcher(std::span<const std::string> lines) : lines_(lines) {}

  bool run(const std::vector<FormatItem>& items) {
    for (const auto& item : items) {
      if (!runItem(item)) return false;
    }
    return true;
  }

  // The last line must end where the format ends.
  bool finish() {
    if (!flushBlanksAtEnd()) return false;
    return line_ < lines_.size() && column_ == lines_[line_].size() && line_ + 1 == lineCount_;
  }

  void setLineCount(size_t count) { lineCount_ = count; }
  std::vector<std::string> takeFields() { return std::move(fields_); }

 private:
  bool runItem(const FormatItem& item) {
    switch (item.kind) {
      case FormatItem::Kind::Blanks:
        pendingBlanks_ += static_cast<size_t>(item.width);
        return true;
      case FormatItem::Kind::Text:
        return take(item.text);
      case FormatItem::Kind::NewLine:
        // Blanks with nothing after them on the line were never written.
        if (!flushBlanksAtEnd()) return false;
        if (line_ >= lines_.size() || column_ != lines_[line_].size()) return false;
        ++line_;
        column_ = 0;
        return true;
      case FormatItem::Kind::Group:
        for (int r = 0; r < item.repeat; ++r) {
          if (!run(item.items)) return false;
        }
        return true;
      default:
        for (int r = 0; r < item.repeat; ++r) {
          if (!takeField(static_cast<size_t>(item.width))) return false;
        }
        return true;
    }
  }

  std::string_view rest() const {
    if (line_ >= lines_.size()) return {};
    return std::string_view(lines_[line_]).substr(column_);
  }

  bool take(std::string_view text) {
    if (!flushBlanks()) return false;
    if (rest().substr(0, text.size()) != text) return false;
    column_ += text.size();
    return true;
  }

  bool takeField(size_t width) {
    if (!flushBlanks()) return false;
    const std::string_view field = rest().substr(0, width);
    if (field.size() != width) return false;
    fields_.emplace_back(field);
    column_ += width;
    return true;
  }

  // Blanks before something on the same line.
  bool flushBlanks() {
    const std::string blanks(pendingBlanks_, ' ');
    pendingBlanks_ = 0;
    if (rest().substr(0, blanks.size()) != blanks) return false;
    column_ += blanks.size();
    return true;
  }

  bool flushBlanksAtEnd() {
    pendingBlanks_ = 0;
    return true;
  }

  std::span<const std::string> lines_;
  size_t line_ = 0;
  size_t column_ = 0;
  size_t pendingBlanks_ = 0;
  size_t lineCount_ = 1;
  std::vector<std::string> fields_;
};

size_t slashesIn(const std::vector<FormatItem>& items) {
  size_t count = 0;
  for (const auto& item : items) {
    if (item.kind == FormatItem::Kind::NewLine) ++count;
    if (item.kind == FormatItem::Kind::Group) {
      count += static_cast<size_t>(item.repeat) * slashesIn(item.items);
    }
  }
  return count;
}

}  // namespace

size_t lineCountOf(const LineFormat& format) { return slashesIn(format.items()) + 1; }

std::optional<std::vector<std::string>> matchLines(const LineFormat& format,
                                                   std::span<const std::string> lines) {
  const size_t count = lineCountOf(format);
  if (lines.size() < count) return std::nullopt;
  LineMatcher matcher(lines.first(count));
  matcher.setLineCount(count);
  if (!matcher.run(format.items()) || !matcher.finish()) return std::nullopt;
  return matcher.takeFields();
}

std::vector<std::string> printedFields(const LineFormat& format,
                                       std::span<const FieldValue> values) {
  const auto lines = formatLines(format, values);
  return matchLines(format, lines).value_or(std::vector<std::string>{});
}

}  // namespace varmikon
