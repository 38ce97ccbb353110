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

constexpr std::uint64_t kPowersOfTen[] = {1ULL,
                                          10ULL,
                                          100ULL,
                                          1000ULL,
                                          10000ULL,
                                          100000ULL,
                                          1000000ULL,
                                          10000000ULL,
                                          100000000ULL,
                                          1000000000ULL,
                                          10000000000ULL,
                                          100000000000ULL,
                                          1000000000000ULL,
                                          10000000000000ULL,
                                          100000000000000ULL,
                                          1000000000000000ULL,
                                          10000000000000000ULL,
                                          100000000000000000ULL,
                                          1000000000000000000ULL,
                                          10000000000000000000ULL};

int digitCount(std::uint64_t number) {
  int count = 1;
  while (count < 20 && number >= kPowersOfTen[count]) ++count;
  return count;
}

// The digits a value keeps: its significant digits without leading zeros (none for zero),
// then `zeros` zeros for the places cut past the seventh significant digit. The digits
// stand in `buffer`, or in `spill` for the rare values read from the full expansion.
struct KeptDigits {
  std::array<char, 20> buffer;
  std::string spill;
  std::string_view digits;
  size_t zeros = 0;
};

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
  if (power >= static_cast<int>(std::size(kPowersOfTen))) return std::nullopt;
  if (__builtin_mul_overflow(x, kPowersOfTen[power], &x)) return std::nullopt;
  return x;
}

// The whole part of m × 2^e × 10^k, and whether the rest is at least one half.
struct ScaledValue {
  std::uint64_t whole;
  bool halfOrMore;
};

// x / 2^shift: the remainder's first bit tells the half.
ScaledValue shiftedDown(std::uint64_t x, int shift) {
  if (shift == 0) return {x, false};
  if (shift > 64) return {0, false};
  const bool half = ((x >> (shift - 1)) & 1) != 0;
  return {shift == 64 ? 0 : x >> shift, half};
}

std::optional<ScaledValue> scaledValue(const BinaryValue& v, int k) {
  if (k >= 0) {
    const auto numerator = scaled(v.m, std::max(v.e, 0), k);
    if (!numerator) return std::nullopt;
    return shiftedDown(*numerator, std::max(-v.e, 0));
  }
  const auto numerator = scaled(v.m, std::max(v.e, 0), 0);
  const auto denominator = scaled(1, std::max(-v.e, 0), -k);
  if (!numerator || !denominator) return std::nullopt;
  const std::uint64_t rest = *numerator % *denominator;
  return ScaledValue{*numerator / *denominator, rest >= *denominator - rest};
}

// The digits of |value| × 10^decimals, cut at the seventh significant digit and rounded,
// halves away from zero, with zeros for the places cut: found in whole numbers when they
// fit in 64 bits, as for every value a report holds.
bool keptDigitsInWholeNumbers(float value, int decimals, KeptDigits& kept) {
  const BinaryValue v = binaryValue(value);
  const auto full = scaledValue(v, decimals);
  if (!full) return false;
  int k = decimals;
  ScaledValue cut = *full;
  const int wholeDigits = full->whole == 0 ? 0 : digitCount(full->whole);
  if (wholeDigits > kSignificantDigits) {
    k = decimals - (wholeDigits - kSignificantDigits);
    const auto shorter = scaledValue(v, k);
    if (!shorter) return false;
    cut = *shorter;
  }
  const std::uint64_t digits = cut.whole + (cut.halfOrMore ? 1 : 0);
  if (digits == 0) {
    kept.digits = {};
    kept.zeros = 0;
    return true;
  }
  char* const begin = kept.buffer.data();
  const auto end = std::to_chars(begin, begin + kept.buffer.size(), digits).ptr;
  kept.digits = std::string_view(begin, static_cast<size_t>(end - begin));
  kept.zeros = static_cast<size_t>(decimals - k);
  return true;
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

// Writes the field: right-aligned in width columns, a minus sign unless the value shows
// as zero, the integer digits without leading zeros ("0." for zero without decimals), the
// point and the decimals; asterisks when it does not fit.
void appendFixed(std::string& out, bool negative, const KeptDigits& kept, int width,
                 int decimals) {
  const size_t columns = static_cast<size_t>(width);
  const size_t places = static_cast<size_t>(decimals);
  const std::string_view digits = kept.digits;
  const bool isZero = digits.empty();
  const size_t length = digits.size() + (isZero ? 0 : kept.zeros);
  const size_t padded = std::max(length, places);
  const bool sign = negative && !isZero;
  const bool zeroBeforePoint = isZero && decimals == 0;
  const size_t textLength = (sign ? 1 : 0) + (zeroBeforePoint ? 1 : 0) + padded + 1;
  if (textLength > columns) {
    out.append(columns, '*');
    return;
  }
  const size_t start = out.size();
  out.resize(start + columns, ' ');
  char* p = out.data() + start + (columns - textLength);
  if (sign) *p++ = '-';
  if (zeroBeforePoint) *p++ = '0';
  const size_t lead = padded - length;  // zeros that fill the decimals of a small value
  const size_t pointAt = padded - places;
  for (size_t i = 0; i < padded; ++i) {
    if (i == pointAt) *p++ = '.';
    *p++ = i >= lead && i - lead < digits.size() ? digits[i - lead] : '0';
  }
  if (places == 0) *p = '.';
}

}  // namespace

void appendInteger(std::string& out, std::int32_t value, int width) {
  std::array<char, 12> text;
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  const size_t length = static_cast<size_t>(end - text.data());
  const size_t columns = static_cast<size_t>(width);
  if (length > columns) {
    out.append(columns, '*');
    return;
  }
  out.append(columns - length, ' ');
  out.append(text.data(), length);
}

void appendReal(std::string& out, float value, int width, int decimals) {
  if (!std::isfinite(value)) {
    out.append(static_cast<size_t>(width), '*');
    return;
  }
  KeptDigits kept;
  if (!keptDigitsInWholeNumbers(value, decimals, kept)) {
    kept.spill = keptDigitsFromTheExpansion(value, decimals);
    std::string_view digits = kept.spill;
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    kept.digits = digits;
  }
  appendFixed(out, value < 0, kept, width, decimals);
}

std::string formatInteger(std::int32_t value, int width) {
  std::string text;
  appendInteger(text, value, width);
  return text;
}

std::string formatReal(float value, int width, int decimals) {
  std::string text;
  appendReal(text, value, width, decimals);
  return text;
}

}  // namespace varmikon
