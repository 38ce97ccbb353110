/*
 * Matches finished lines against the format that describes them and cuts out the value fields. A
 * format walk drives a visitor item by item: the visitor keeps a cursor of line and column, moves
 * it over blanks, texts and fields, and stops the walk with false at the first mismatch. A
 * counting walk tells beforehand how many lines one pass covers. Only that one pass is matched, so
 * lines from later reversion passes stay unread.
 */
#include "notation/format_match.h"

#include "notation/field_writer.h"
#include "notation/format_walk.h"
#include "notation/format_walkers.h"

namespace varmikon {
namespace {

// Takes the walk's texts and blanks from the lines where the writer puts them, and hands
// back each value field as its columns.
class LineMatcher {
 public:
  explicit LineMatcher(std::span<const std::string> lines) : lines_(lines) {}

  void blanks(int count) { pendingBlanks_ += static_cast<size_t>(count); }

  bool text(std::string_view text) { return take(text); }

  // Blanks with nothing after them on the line were never written.
  bool newLine() {
    pendingBlanks_ = 0;
    if (line_ >= lines_.size() || column_ != lines_[line_].size()) return false;
    ++line_;
    column_ = 0;
    return true;
  }

  bool field(const FormatItem& item, size_t) {
    const size_t width = static_cast<size_t>(item.width);
    if (!flushBlanks()) return false;
    // substr clips at the line's end, so a line that breaks off inside the field shows as a short
    // piece.
    const std::string_view field = rest().substr(0, width);
    if (field.size() != width) return false;
    fields_.emplace_back(field);
    column_ += width;
    return true;
  }

  // The last line must end where the format ends.
  bool finish(size_t lineCount) const {
    return line_ < lines_.size() && column_ == lines_[line_].size() && line_ + 1 == lineCount;
  }

  std::vector<std::string> takeFields() { return std::move(fields_); }

 private:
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

  // Blanks before something on the same line.
  bool flushBlanks() {
    // For 2X, F5.2 on "   1.50" the two pending blanks move the column to 2, and the field is then
    // " 1.50". The column moves even on failure and may pass the line's end, where rest() would
    // throw, so callers must stop on false.
    const std::string_view ahead = rest().substr(0, pendingBlanks_);
    const bool blank = ahead.size() == pendingBlanks_ &&
                       ahead.find_first_not_of(' ') == std::string_view::npos;
    column_ += pendingBlanks_;
    pendingBlanks_ = 0;
    return blank;
  }

  std::span<const std::string> lines_;
  size_t line_ = 0;
  size_t column_ = 0;
  size_t pendingBlanks_ = 0;
  std::vector<std::string> fields_;
};

// Counts the lines of the walk.
struct LineCounter {
  size_t lines = 1;
  void blanks(int) {}
  bool text(std::string_view) { return true; }
  bool newLine() {
    // Slashes in a repeated group count on each repeat: 2(I1, /) gives 3 lines.
    ++lines;
    return true;
  }
  bool field(const FormatItem&, size_t) { return true; }
};

}  // namespace

size_t lineCountOf(const LineFormat& format) {
  LineCounter counter;
  FormatWalk(format, counter).once();
  return counter.lines;
}

std::optional<std::vector<std::string>> checked_kinds::matchLines(
    const LineFormat& format, size_t count, std::span<const std::string> lines) {
  if (lines.size() < count) return std::nullopt;
  LineMatcher matcher(lines.first(count));
  if (!FormatWalk(format, matcher).once() || !matcher.finish(count)) return std::nullopt;
  return matcher.takeFields();
}

std::optional<std::vector<std::string>> matchLines(const LineFormat& format,
                                                   std::span<const std::string> lines) {
  return checked_kinds::matchLines(format, lineCountOf(format), lines);
}

std::vector<std::string> printedFields(const LineFormat& format,
                                       std::span<const FieldValue> values) {
  const auto lines = formatLines(format, values);
  // A failed match gives an empty vector, the same result as a format without value fields.
  return matchLines(format, lines).value_or(std::vector<std::string>{});
}

}  // namespace varmikon
