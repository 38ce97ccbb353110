#pragma once
// A line of the report bound to the record that holds its printed fields by name: the line
// format and, in the order the format prints them, the members of the record that take
// each value field's columns. The program writes the line by its format, and the report's
// reader and the check's recomputation fill the record through the same binding.

#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "notation/field_value.h"
#include "notation/format_match.h"
#include "notation/line_format.h"

namespace varmikon {

template <typename Record>
class RowSchema {
 public:
  using Field = std::string Record::*;

  RowSchema(const LineFormat& format, std::initializer_list<Field> fields)
      : format_(format), fields_(fields) {}

  const LineFormat& format() const { return format_; }

  // The columns of the line's value fields, as matchLines or printedFields hand them back,
  // into the record's named fields.
  void fill(Record& record, const std::vector<std::string>& columns) const {
    if (columns.size() != fields_.size()) {
      throw std::logic_error("a report line's fields do not match the record bound to it");
    }
    for (size_t i = 0; i < fields_.size(); ++i) record.*fields_[i] = columns[i];
  }

  Record read(const std::vector<std::string>& columns) const {
    Record record{};
    fill(record, columns);
    return record;
  }

  // The fields the format prints for these values.
  void print(Record& record, std::span<const FieldValue> values) const {
    fill(record, printedFields(format_, values));
  }

  // The record's fields in the order of the format.
  std::vector<std::string> columnsOf(const Record& record) const {
    std::vector<std::string> columns;
    for (const Field field : fields_) columns.push_back(record.*field);
    return columns;
  }

 private:
  const LineFormat& format_;
  std::vector<Field> fields_;
};

}  // namespace varmikon
