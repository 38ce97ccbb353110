#include "check/check_options.h"

namespace varmikon {
namespace {

// The value of an option that takes one: "--data=DIR" or "--data DIR".
std::string valueOf(const std::string& option, std::span<const std::string> arguments, size_t& i) {
  const std::string& argument = arguments[i];
  if (argument.size() > option.size() && argument[option.size()] == '=') {
    return argument.substr(option.size() + 1);
  }
  if (i + 1 >= arguments.size()) throw UsageError("у параметра " + option + " нет значения");
  return arguments[++i];
}

bool names(const std::string& argument, const std::string& option) {
  return argument == option || argument.rfind(option + "=", 0) == 0;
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
    } else if (names(argument, "--answers")) {
      options.answersFolder = valueOf("--answers", arguments, i);
    } else {
      throw UsageError("неизвестный параметр " + argument);
    }
  }
  if (options.help || options.version) return options;
  if (options.answersFolder && !options.reports.empty()) {
    throw UsageError("с --answers отчеты не указываются: они берутся из папки группы");
  }
  if (!options.answersFolder && options.reports.empty())
    throw UsageError("не указан ни один отчет");
  return options;
}

}  // namespace varmikon
