/*
 * Compares the fields of a format with the kinds of the values or variables meant for them, and
 * throws std::logic_error at the first mismatch. One visitor, KindCheck, serves writing and
 * reading; overloads of kindOf let it take spans of kinds, values or variables alike. Writing
 * follows the format for as many passes as the values need, while reading allows one pass and then
 * makes sure that no variable was left without a field.
 */
#include "notation/field_kinds.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "notation/format_walk.h"

namespace varmikon {
namespace {

FieldKind kindOfField(const FormatItem& item) {
  switch (item.kind) {
    case FormatItem::Kind::Integer:
      return FieldKind::Integer;
    case FormatItem::Kind::Real:
      return FieldKind::Real;
    default:
      return FieldKind::Text;
  }
}

// Lets a span that already holds kinds go through the same template as values and variables.
FieldKind kindOf(FieldKind kind) { return kind; }

// Visits the fields that take the values, refusing any of another kind; `Values` is a
// span of kinds, values or variables.
template <typename Values>
class KindCheck {
 public:
  KindCheck(Values values, bool reading, bool exact)
      : values_(values), reading_(reading), exact_(exact) {}

  void blanks(int) {}
  bool text(std::string_view) { return notRead("texts"); }
  bool newLine() { return notRead("new lines"); }
  bool field(const FormatItem& item, size_t index) {
    // All values have met their fields, so further fields need no check and the walk can end.
    if (index >= values_.size()) return false;
    const FieldKind field = kindOfField(item);
    const FieldKind kind = kindOf(values_[index]);
    // With exact off, I3 may be read into a float, so the columns " 12" give 12.0; when writing, a
    // real never suits an Iw field.
    const bool realFromWhole =
        reading_ && !exact_ && field == FieldKind::Integer && kind == FieldKind::Real;
    if (kind != field && !realFromWhole) {
      throw std::logic_error(reading_ ? "line format: variable of the wrong kind for its field"
                                      : "line format: value of the wrong kind for its field");
    }
    return true;
  }

 private:
  // When writing, texts and new lines take no value, so the walk just goes on past them.
  bool notRead(const char* what) const {
    if (reading_) throw std::logic_error(std::string("line format: ") + what + " are not read");
    return true;
  }

  Values values_;
  bool reading_;
  bool exact_;
};

template <typename Values>
void checkWritten(const LineFormat& format, Values values) {
  // Without values no field can take one of the wrong kind: most screens' formats are
  // texts and boxes alone.
  if (values.empty()) return;
  // The last argument has no effect here, since only reading can relax the match.
  KindCheck<Values> check(values, false, true);
  // Covers reverted passes too: with I2, (1X, I1) and three values, the third meets I1 again, so a
  // real in that place is refused.
  FormatWalk(format, check).forValues(values.size());
}

template <typename Values>
void checkRead(const LineFormat& format, Values values, bool exact) {
  KindCheck<Values> check(values, true, exact);
  FormatWalk walk(format, check);
  walk.once();
  // More fields than variables are fine, but I3 with three variables visits one field, and 1 < 3
  // throws.
  if (std::min(walk.fieldsVisited(), values.size()) < values.size()) {
    throw std::logic_error("line format: more variables than fields");
  }
}

}  // namespace

FieldKind kindOf(const FieldValue& value) {
  switch (value.kind()) {
    case FieldValue::Kind::Integer:
      return FieldKind::Integer;
    case FieldValue::Kind::Real:
      return FieldKind::Real;
    case FieldValue::Kind::Text:
      return FieldKind::Text;
  }
  return FieldKind::Text;
}

FieldKind kindOf(const FieldTarget& target) {
  switch (target.kind()) {
    // Both integer sizes count as one kind; whether a number fits the narrower one is decided when
    // it is read, from the target's minimum and maximum.
    case FieldTarget::Kind::Integer32:
    case FieldTarget::Kind::Integer16:
      return FieldKind::Integer;
    case FieldTarget::Kind::Real:
      return FieldKind::Real;
    case FieldTarget::Kind::Text:
      return FieldKind::Text;
  }
  return FieldKind::Text;
}

void checkWrittenKinds(const LineFormat& format, std::span<const FieldKind> kinds) {
  checkWritten(format, kinds);
}

void checkWrittenKinds(const LineFormat& format, std::span<const FieldValue> values) {
  checkWritten(format, values);
}

void checkReadKinds(const LineFormat& format, std::span<const FieldKind> kinds, bool exact) {
  checkRead(format, kinds, exact);
}

void checkReadKinds(const LineFormat& format, std::span<const FieldTarget> targets) {
  // The free reader is never exact, so whole-number fields may fill real variables.
  checkRead(format, targets, false);
}

}  // namespace varmikon
