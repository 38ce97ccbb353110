#pragma once
// The command line of varmikon-check.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace varmikon {

struct CheckOptions {
  std::optional<std::string> dataFolder;     // --data DIR
  std::optional<std::string> csvFile;        // --csv FILE
  std::optional<std::string> answersFolder;  // --answers DIR: replay a class
  std::optional<int> variantCount;           // --variants N: draw variants
  std::optional<std::uint64_t> seed;         // --seed S: the draw of these variants
  std::optional<std::string> variantsFile;   // --variants-file FILE: hold reports to them
  bool verbose = false;                      // -v: every difference
  bool help = false;
  bool version = false;
  std::vector<std::string> reports;
};

// A command line that asks for nothing this program does; the message (UTF-8) says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most variants one --variants draws.
inline constexpr int kMostVariants = 1000;

// The arguments after the program's name. Options may stand anywhere before "--"; an
// option's value follows it as the next argument or after "=".
CheckOptions parseCheckOptions(std::span<const std::string> arguments);

}  // namespace varmikon
