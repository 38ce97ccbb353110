/*
 * Turns the argument list into a CheckOptions in two stages: a loop sorts each argument into a
 * flag, an option with a value or a report, then a run of checks refuses combinations that do not
 * go together. The loop and valueOf share the index, so a value standing as its own argument is
 * consumed with its option. Every refusal is thrown as a UsageError, and no partly filled result
 * is returned.
 */
#include "check/check_options.h"

namespace varmikon {
namespace {

// The value of an option that takes one: "--data=DIR" or "--data DIR".
std::string valueOf(const std::string& option, std::span<const std::string> arguments, size_t& i) {
  // The caller has already matched this argument with names, so it is either the bare option or
  // the option followed by "=".
  const std::string& argument = arguments[i];
  if (argument.size() > option.size() && argument[option.size()] == '=') {
    return argument.substr(option.size() + 1);
  }
  if (i + 1 >= arguments.size()) throw UsageError("у параметра " + option + " нет значения");
  // Moving the caller's index keeps the value from being read again as an argument. The value may
  // begin with a dash: "--csv -v" names a file "-v".
  return arguments[++i];
}

bool names(const std::string& argument, const std::string& option) {
  // Requiring "=" after the name keeps "--variants-file" from matching "--variants".
  return argument == option || argument.rfind(option + "=", 0) == 0;
}

// A whole number from `least` to `most`, written in decimal digits alone.
std::uint64_t wholeValue(const std::string& option, const std::string& value, std::uint64_t least,
                         std::uint64_t most) {
  std::uint64_t number = 0;
  // UINT64_MAX has 20 digits, so anything longer is refused, even if it is only padded with zeros.
  bool fits = !value.empty() && value.size() <= 20;
  for (const char c : value) {
    if (c < '0' || c > '9') fits = false;
    if (!fits) break;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tests for overflow before multiplying: after 1844674407370955161 a digit 5 still fits, while
    // a 6 lowers the limit to 1844674407370955160 and fails.
    fits = number <= (UINT64_MAX - digit) / 10;
    number = number * 10 + digit;
  }
  if (!fits || number < least || number > most) {
    throw UsageError("у параметра " + option + " значение " + value + " - нужно целое от " +
                     std::to_string(least) + " до " + std::to_string(most));
  }
  return number;
}

}  // namespace

CheckOptions parseCheckOptions(std::span<const std::string> arguments) {
  CheckOptions options;
  bool optionsEnded = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
      options.reports.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "-v" || argument == "--verbose") {
      options.verbose = true;
    } else if (names(argument, "--data")) {
      options.dataFolder = valueOf("--data", arguments, i);
    } else if (names(argument, "--csv")) {
      options.csvFile = valueOf("--csv", arguments, i);
    } else if (names(argument, "--variants-file")) {
      options.variantsFile = valueOf("--variants-file", arguments, i);
    } else if (names(argument, "--variants")) {
      options.variantCount = static_cast<int>(
          wholeValue("--variants", valueOf("--variants", arguments, i), 1, kMostVariants));
    } else if (names(argument, "--seed")) {
      options.seed = wholeValue("--seed", valueOf("--seed", arguments, i), 0, UINT64_MAX);
    } else if (names(argument, "--answers")) {
      options.answersFolder = valueOf("--answers", arguments, i);
    } else {
      throw UsageError("неизвестный параметр " + argument);
    }
  }
  // Help and version skip the combination checks below, but an unknown option or a bad value has
  // already thrown in the loop.
  if (options.help || options.version) return options;
  if (options.variantCount) {
    if (!options.reports.empty() || options.answersFolder || options.variantsFile ||
        options.verbose) {
      throw UsageError("с --variants указываются только --seed, --data и --csv");
    }
    return options;
  }
  // Reached only without --variants, so a seed here has no draw to apply to.
  if (options.seed) throw UsageError("--seed задает только выбор вариантов --variants");
  if (options.variantsFile && options.answersFolder) {
    throw UsageError("--variants-file сверяет отчеты, а не папку группы --answers");
  }
  if (options.answersFolder && !options.reports.empty()) {
    throw UsageError("с --answers отчеты не указываются: они берутся из папки группы");
  }
  if (!options.answersFolder && options.reports.empty())
    throw UsageError("не указан ни один отчет");
  return options;
}

}  // namespace varmikon
