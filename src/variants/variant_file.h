#pragma once
// The table of variants read back, for holding each report to its variant: the rows that
// varmikon-check --variants --csv wrote, perhaps saved again by a spreadsheet.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "variants/variant.h"

namespace varmikon {

// The variants of the table's bytes (UTF-8), or, in code page 866, where and why a line is
// no variant: "строка 3: ...".
std::variant<std::vector<Variant>, std::string> readVariantTable(std::string_view bytes);

// The variant of this number, or nothing.
const Variant* variantNumbered(const std::vector<Variant>& variants, int number);

}  // namespace varmikon
