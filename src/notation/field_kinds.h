#pragma once
// The kinds of the values a line format writes or reads, checked against its fields: the
// check that binding a format does once, and that the free writing and reading functions
// do on every call.

#include <span>

#include "notation/field_reader.h"
#include "notation/field_value.h"
#include "notation/line_format.h"

namespace varmikon {

// What a field holds: Iw a whole number, Fw.d a real, Aw a text.
enum class FieldKind { Integer, Real, Text };

FieldKind kindOf(const FieldValue& value);
FieldKind kindOf(const FieldTarget& target);

// Throws std::logic_error unless each value, in order, has the kind of the field that
// writes it (the reverted passes included).
void checkWrittenKinds(const LineFormat& format, std::span<const FieldKind> kinds);
void checkWrittenKinds(const LineFormat& format, std::span<const FieldValue> values);

// Throws std::logic_error unless the format has a field for each variable, in one pass,
// with no text or new line before the last of them, and each field can be read into its
// variable: Iw into a whole number or a real, Fw.d into a real, Aw into a text. With
// `exact`, Iw reads only into a whole number.
void checkReadKinds(const LineFormat& format, std::span<const FieldKind> kinds,
                    bool exact = false);
void checkReadKinds(const LineFormat& format, std::span<const FieldTarget> targets);

}  // namespace varmikon
