#include "notation/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace varmikon {
namespace {

constexpr int kSignificantDigits = 7;

std::string fitted(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

// Adds one unit in the last place of a string of decimal digits, carrying leftwards.
void incrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string formatInteger(std::int32_t value, int width) {
  return fitted(std::to_string(value), width);
}

std::string formatReal(float value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(width, '*');
  // A float has a finite decimal expansion: m * 2^e with m < 2^24 has -e decimals, at most
  // 149, and at most 35 once |value| >= 2^-12. Printing that many decimals gives the exact
  // digits, so the rounding below sees the true ones.
  const double magnitude = std::fabs(static_cast<double>(value));
  const int exactDecimals = std::max(magnitude >= 1.0 / 4096 ? 36 : 160, decimals + 1);
  std::string expansion(static_cast<size_t>(exactDecimals) + 48, '\0');
  expansion.resize(static_cast<size_t>(std::snprintf(expansion.data(), expansion.size(), "%.*f",
                                                     exactDecimals, magnitude)));
  const size_t point = expansion.find('.');
  std::string digits = expansion.substr(0, point) + expansion.substr(point + 1);

  size_t keepEnd = point + decimals;
  const size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant != std::string::npos) {
    keepEnd = std::min(keepEnd, firstSignificant + kSignificantDigits);
  }
  const bool roundUp = keepEnd < digits.size() && digits[keepEnd] >= '5';
  std::string kept = digits.substr(0, keepEnd);
  if (roundUp) incrementDigits(kept);
  kept.append(point + decimals - keepEnd, '0');  // places past the seventh significant digit
  const size_t integerLength = kept.size() - decimals;
  std::string integerPart = kept.substr(0, integerLength);
  const std::string decimalPart = kept.substr(integerLength);
  integerPart.erase(0, integerPart.find_first_not_of('0'));
  if (integerPart.find_first_not_of('0') == std::string::npos) integerPart.clear();
  const bool isZero = integerPart.empty() && decimalPart.find_first_not_of('0') == std::string::npos;

  std::string text;
  if (value < 0 && !isZero) text += '-';
  text += integerPart;
  if (decimals == 0 && isZero) text += '0';
  text += '.';
  text += decimalPart;
  return fitted(text, width);
}

}  // namespace varmikon
