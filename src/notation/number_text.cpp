#include "notation/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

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

std::string decimalDigits(std::uint64_t number) {
  std::array<char, 20> buffer;
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
  return std::string(buffer.data(), end);
}

// The magnitude of a finite float as m × 2^e with a whole m below 2^24.
struct BinaryValue {
  std::uint64_t m;
  int e;
};

BinaryValue binaryValue(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const int biased = static_cast<int>((bits >> 23) & 0xff);
  const std::uint64_t fraction = bits & 0x7fffff;
  if (biased == 0) return {fraction, -149};  // subnormal
  return {fraction | 0x800000, biased - 150};
}

// x × 2^shift × 10^power, with shift and power not below 0, if it fits in 64 bits.
std::optional<std::uint64_t> scaled(std::uint64_t x, int shift, int power) {
  if (shift > 63 || (shift > 0 && x > (~std::uint64_t{0} >> shift))) return std::nullopt;
  x <<= shift;
  for (int i = 0; i < power; ++i) {
    if (__builtin_mul_overflow(x, std::uint64_t{10}, &x)) return std::nullopt;
  }
  return x;
}

// The whole part of m × 2^e × 10^k, and whether the rest is at least one half.
struct ScaledValue {
  std::uint64_t whole;
  bool halfOrMore;
};

std::optional<ScaledValue> scaledValue(const BinaryValue& v, int k) {
  const auto numerator = scaled(v.m, std::max(v.e, 0), std::max(k, 0));
  const auto denominator = scaled(1, std::max(-v.e, 0), std::max(-k, 0));
  if (!numerator || !denominator) return std::nullopt;
  const std::uint64_t rest = *numerator % *denominator;
  return ScaledValue{*numerator / *denominator, rest >= *denominator - rest};
}

// The digits of |value| × 10^decimals, cut at the seventh significant digit and rounded,
// halves away from zero, with zeros for the places cut: found in whole numbers when they
// fit in 64 bits, as for every value a report holds.
std::optional<std::string> keptDigitsInWholeNumbers(float value, int decimals) {
  const BinaryValue v = binaryValue(value);
  const auto full = scaledValue(v, decimals);
  if (!full) return std::nullopt;
  int k = decimals;
  ScaledValue kept = *full;
  const int wholeDigits = full->whole == 0 ? 0 : static_cast<int>(decimalDigits(full->whole).size());
  if (wholeDigits > kSignificantDigits) {
    k = decimals - (wholeDigits - kSignificantDigits);
    const auto cut = scaledValue(v, k);
    if (!cut) return std::nullopt;
    kept = *cut;
  }
  std::string digits = decimalDigits(kept.whole + (kept.halfOrMore ? 1 : 0));
  digits.append(static_cast<size_t>(decimals - k), '0');
  return digits;
}

// A non-negative double in fixed notation with the given decimals and '.' for the point.
std::string fixedText(double magnitude, int decimals, size_t room) {
  std::string text(room, '\0');
#if defined(__cpp_lib_to_chars)
  const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::fixed, decimals);
  text.resize(static_cast<size_t>(written.ptr - text.data()));
#else
  // A standard library without the floating-point to_chars (the browser build's): its
  // printf writes the exact expansion too, with the locale's point, which is put back.
  const int length = std::snprintf(text.data(), text.size(), "%.*f", decimals, magnitude);
  text.resize(std::min(static_cast<size_t>(std::max(length, 0)), room - 1));
  const std::string point = std::localeconv()->decimal_point;
  if (const size_t at = text.find(point); point != "." && at != std::string::npos) {
    text.replace(at, point.size(), ".");
  }
#endif
  return text;
}

// The same digits from the exact decimal expansion of the value, for the rest: values too
// large or too small for the whole numbers, or with very many decimals.
std::string keptDigitsFromTheExpansion(float value, int decimals) {
  // A float has a finite decimal expansion: m × 2^e with m < 2^24 has -e decimals, at most
  // 149, and at most 35 once |value| >= 2^-12. That many decimals are the exact digits.
  const double magnitude = std::fabs(static_cast<double>(value));
  const int exactDecimals = std::max(magnitude >= 1.0 / 4096 ? 36 : 160, decimals + 1);
  const std::string expansion =
      fixedText(magnitude, exactDecimals, static_cast<size_t>(exactDecimals) + 48);
  const size_t point = expansion.find('.');
  const std::string digits = expansion.substr(0, point) + expansion.substr(point + 1);

  size_t keepEnd = point + decimals;
  const size_t firstSignificant = digits.find_first_not_of('0');
  if (firstSignificant != std::string::npos) {
    keepEnd = std::min(keepEnd, firstSignificant + kSignificantDigits);
  }
  const bool roundUp = keepEnd < digits.size() && digits[keepEnd] >= '5';
  std::string kept = digits.substr(0, keepEnd);
  if (roundUp) incrementDigits(kept);
  kept.append(point + decimals - keepEnd, '0');  // places past the seventh significant digit
  return kept;
}

}  // namespace

std::string formatInteger(std::int32_t value, int width) {
  return fitted(std::to_string(value), width);
}

std::string formatReal(float value, int width, int decimals) {
  if (!std::isfinite(value)) return std::string(width, '*');
  std::string kept;
  if (auto digits = keptDigitsInWholeNumbers(value, decimals)) {
    kept = std::move(*digits);
  } else {
    kept = keptDigitsFromTheExpansion(value, decimals);
  }
  if (kept.size() < static_cast<size_t>(decimals)) {
    kept.insert(0, static_cast<size_t>(decimals) - kept.size(), '0');
  }
  const size_t integerLength = kept.size() - decimals;
  std::string integerPart = kept.substr(0, integerLength);
  const std::string decimalPart = kept.substr(integerLength);
  integerPart.erase(0, integerPart.find_first_not_of('0'));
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
