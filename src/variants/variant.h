#pragma once
// One individual variant of the assignment: the answers a student must give, as the
// numbers typed into the program.

#include <cstdint>
#include <vector>

namespace varmikon {

struct VariantLayer {
  int materialNo = 0;   // row 1-41 of BASE3
  int thicknessCm = 0;  // the thickness to type, in whole centimetres; 0 for the insulation

  bool operator==(const VariantLayer&) const = default;
};

struct Variant {
  int number = 0;  // "ВАРИАНТ n" in the title
  int regionNo = 0;
  int roomNo = 0;
  int constructionType = 0;
  int insulationLayer = 0;  // 1 to the layer count
  std::vector<VariantLayer> layers;

  bool operator==(const Variant&) const = default;
};

}  // namespace varmikon
