/*
 * Checks a format against the kinds of its values once, in the constructor, and derives the field
 * widths, the line count and whether it can read a line. The other methods pass the stored format
 * to the checked_kinds functions, which do not repeat that check.
 */
#include "notation/bound_format.h"

#include <stdexcept>

#include "notation/format_match.h"
#include "notation/format_walk.h"
#include "notation/format_walkers.h"

namespace varmikon {
namespace {

// The widths of the first pass's fields, and whether they come before any text or new line.
class FieldLayout {
 public:
  explicit FieldLayout(size_t count) : count_(count) {}

  void blanks(int) {}
  bool text(std::string_view) { return interrupted(); }
  bool newLine() { return interrupted(); }
  bool field(const FormatItem& item, size_t index) {
    // Fields beyond the values end the walk: 2(A8, F7.3, I5) bound to three values stops at its
    // fourth field with three widths stored.
    if (index >= count_) return false;
    widths_.push_back(static_cast<size_t>(item.width));
    return true;
  }

  bool readable() const { return !interrupted_ && widths_.size() == count_; }
  std::vector<size_t> takeWidths() { return std::move(widths_); }

 private:
  // A text or new line after the last of the fields only ends the walk.
  bool interrupted() {
    // In A8, "|", F7.3, I5 the text arrives with one width of three stored, which makes the format
    // unreadable.
    if (widths_.size() < count_) interrupted_ = true;
    return false;
  }

  size_t count_;
  std::vector<size_t> widths_;
  bool interrupted_ = false;
};

}  // namespace

BoundFormat::BoundFormat(LineFormat format, std::vector<FieldKind> kinds)
    : format_(std::move(format)), kinds_(std::move(kinds)) {
  // Uses the members, since the parameters have been moved from; a mismatch throws here, so no
  // object is left with unsuitable kinds.
  checkWrittenKinds(format_, kinds_);
  FieldLayout layout(kinds_.size());
  FormatWalk(format_, layout).once();
  // Must come before takeWidths(), which moves away the vector whose size readable() compares.
  readable_ = layout.readable();
  widths_ = layout.takeWidths();
  lineCount_ = lineCountOf(format_);
}

std::optional<std::vector<std::string>> BoundFormat::match(
    std::span<const std::string> lines) const {
  return checked_kinds::matchLines(format_, lineCount_, lines);
}

std::vector<std::string> BoundFormat::write(std::span<const FieldValue> values) const {
  return checked_kinds::writeLines(format_, values);
}

std::optional<std::vector<std::string>> BoundFormat::fieldTexts(
    std::span<const FieldValue> values) const {
  return checked_kinds::writeFieldTexts(format_, values);
}

std::optional<FieldProblem> BoundFormat::read(std::string_view line,
                                              std::span<const FieldTarget> targets) const {
  // The line reader simply stops at a text or new line, so without this test the remaining
  // variables would stay unset with no problem reported.
  if (!readable_) throw std::logic_error("line format: this format reads no line");
  return checked_kinds::readFields(format_, line, targets);
}

}  // namespace varmikon
