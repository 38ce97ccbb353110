#pragma once
// The Iw and Fw.d renderings of numbers, with the overflow fill of asterisks.

#include <cstdint>
#include <string>

namespace varmikon {

// A whole number right-aligned in width columns, or width asterisks if it does not fit.
std::string formatInteger(std::int32_t value, int width);

// A real right-aligned in width columns with the given decimals: built from the exact
// decimal expansion of the 32-bit value, at most 7 significant digits, halves rounded away
// from zero, no zero before the point (except "0." for d = 0), asterisks if it does not fit.
// The process locale plays no part.
std::string formatReal(float value, int width, int decimals);

// The same fields appended to a line that is being built, with no text of their own.
void appendInteger(std::string& out, std::int32_t value, int width);
void appendReal(std::string& out, float value, int width, int decimals);

}  // namespace varmikon
