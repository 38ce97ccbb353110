// Fuzzes the reading of a table of variants on arbitrary bytes: the table gives its
// variants, every number in range, or names the row that is none; nothing else comes out.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "variants/variant_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto read =
      varmikon::readVariantTable(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.index() == 0) {
    for (const varmikon::Variant& variant : std::get<0>(read)) {
      const auto layers = static_cast<int>(variant.layers.size());
      if (variant.insulationLayer < 1 || variant.insulationLayer > layers) std::abort();
    }
  }
  return 0;
}
