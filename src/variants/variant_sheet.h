#pragma once
// The variants as a teacher hands them out: a sheet with one block per variant, the answers
// in the program's own words, and a table with one row per variant.

#include <cstdint>
#include <string>
#include <vector>

#include "review/reference_data.h"
#include "variants/variant.h"

namespace varmikon {

// The thickness to type, "0.38" (code page 866 and UTF-8 alike).
std::string typedThickness(int thicknessCm);

// A material as a student finds it in the list: its group's caption before its name.
std::string materialShownName(const MaterialTable& materials, int materialNo);

// The sheet, in code page 866: a heading with the seed that draws it again, then a block
// per variant in the order of the program's questions.
std::string variantSheet(const std::vector<Variant>& variants, const ReferenceData& data,
                         std::uint64_t seed);

// The table's header row and a variant's row, UTF-8.
std::vector<std::string> variantCsvHeader();
std::vector<std::string> variantCsvRow(const Variant& variant, const ReferenceData& data);

// The word that stands for the insulation in the thicknesses column.
inline constexpr const char* kInsulationCell = "утеплитель";

}  // namespace varmikon
