#pragma once
// Drawing individual variants from the data files: a city, a room, an element and its
// layers in a sensible order (a finish, a structural layer, the insulation, a finish),
// each thickness but the insulation's. The same seed draws the same variants everywhere.

#include <cstdint>
#include <vector>

#include "model/design_case.h"
#include "review/reference_data.h"
#include "variants/variant.h"

namespace varmikon {

// SplitMix64: fixed integer arithmetic, so a seed gives the same numbers on every machine
// and with every standard library.
class VariantRandom {
 public:
  explicit VariantRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // A number from 0 to count - 1.
  int below(int count);

 private:
  std::uint64_t state_;
};

// The design case a student's run on the variant's answers ends with.
DesignCase designCaseOf(const Variant& variant, const ReferenceData& data);

// Variants 1 to count. Each gives a complete report (degree-days within the economic
// tables, an insulation thickness found well below the search's end), and each differs
// from the one before it in the city and in the layers. Throws std::runtime_error when the
// data give no such variant.
std::vector<Variant> drawVariants(const ReferenceData& data, int count, std::uint64_t seed);

}  // namespace varmikon
