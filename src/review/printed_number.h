#pragma once
// The number that the columns of a printed field stand for.

#include <cstdint>
#include <optional>
#include <string_view>

namespace varmikon {

// A printed field read as its number: the columns of an Fw.d or Iw field, blanks ignored.
// A field of asterisks, the overflow fill, stands for a value too large to print; a field
// that holds no number gives nothing.
struct PrintedNumber {
  double value = 0;
  bool overflow = false;
};

std::optional<PrintedNumber> readPrintedNumber(std::string_view field, int decimals);

// A printed Iw field read as its whole number; nothing for the overflow fill or a field
// that holds no whole number.
std::optional<std::int32_t> readPrintedWhole(std::string_view field);

// Whether the field is the overflow fill.
bool isOverflowFill(std::string_view field);

}  // namespace varmikon
