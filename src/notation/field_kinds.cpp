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

// Visits the fields that take the kinds, refusing any of another kind.
class KindCheck {
 public:
  KindCheck(std::span<const FieldKind> kinds, bool reading, bool exact)
      : kinds_(kinds), reading_(reading), exact_(exact) {}

  void blanks(int) {}
  bool text(std::string_view) { return notRead("texts"); }
  bool newLine() { return notRead("new lines"); }
  bool field(const FormatItem& item, size_t index) {
    if (index >= kinds_.size()) return false;
    const FieldKind field = kindOfField(item);
    const FieldKind kind = kinds_[index];
    const bool realFromWhole =
        reading_ && !exact_ && field == FieldKind::Integer && kind == FieldKind::Real;
    if (kind != field && !realFromWhole) {
      throw std::logic_error(reading_ ? "line format: variable of the wrong kind for its field"
                                      : "line format: value of the wrong kind for its field");
    }
    return true;
  }

 private:
  bool notRead(const char* what) const {
    if (reading_) throw std::logic_error(std::string("line format: ") + what + " are not read");
    return true;
  }

  std::span<const FieldKind> kinds_;
  bool reading_;
  bool exact_;
};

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
  KindCheck check(kinds, false, true);
  FormatWalk(format, check).forValues(kinds.size());
}

void checkReadKinds(const LineFormat& format, std::span<const FieldKind> kinds, bool exact) {
  KindCheck check(kinds, true, exact);
  FormatWalk walk(format, check);
  walk.once();
  const size_t read = std::min(walk.fieldsVisited(), kinds.size());
  if (read < kinds.size()) throw std::logic_error("line format: more variables than fields");
}

std::vector<FieldKind> kindsOf(std::span<const FieldValue> values) {
  std::vector<FieldKind> kinds;
  kinds.reserve(values.size());
  for (const FieldValue& value : values) kinds.push_back(kindOf(value));
  return kinds;
}

std::vector<FieldKind> kindsOf(std::span<const FieldTarget> targets) {
  std::vector<FieldKind> kinds;
  kinds.reserve(targets.size());
  for (const FieldTarget& target : targets) kinds.push_back(kindOf(target));
  return kinds;
}

}  // namespace varmikon
