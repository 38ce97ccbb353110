#pragma once
// A report held to the variant its title names: the city, the room, the element, the
// layers with their materials and thicknesses, and the insulation layer.

#include <optional>
#include <string>
#include <vector>

#include "report/recorded_report.h"
#include "review/difference.h"
#include "review/reference_data.h"
#include "variants/variant.h"

namespace varmikon {

// The variant number of a title (code page 866) that begins with the word "ВАРИАНТ" in
// capitals or not, blanks and perhaps "№" before the digits; nothing for another title.
std::optional<int> variantNumberIn(const std::string& title);

struct VariantHold {
  std::optional<int> number;  // from the title
  bool known = false;         // the table has that variant
  // Each recorded input that is not the variant's: printed is the report's, recomputed
  // the variant's.
  std::vector<Difference> differences;

  bool matches() const { return number && known && differences.empty(); }
};

// The report's recorded inputs, and the layer the check takes for its insulation (0 when it
// takes none), held to its variant among these; sections the report lacks are skipped.
VariantHold holdToVariant(const RecordedReport& report, int insulationLayer,
                          const std::vector<Variant>& variants, const ReferenceData& data);

// "по варианту n", "не по варианту n: " and the first differences (every one when `all`),
// or why the report has no variant; code page 866.
std::string variantVerdict(const VariantHold& hold, bool all);

}  // namespace varmikon
