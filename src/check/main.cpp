// varmikon-check: the teacher's check of handed-in reports, and the replay of a class.

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "files/data_location.h"
#include "terminal/terminal_codec.h"

namespace {

// The folder this program was started from; the dialog program and the installed data
// stand beside it.
std::filesystem::path ownFolder(const char* argument0) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self.parent_path();
  return std::filesystem::absolute(argument0).parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  std::setlocale(LC_CTYPE, "");
  const varmikon::TerminalCodec codec;
  const std::filesystem::path folder = ownFolder(argv[0]);
  const varmikon::CheckSetting setting{(folder / "varmikon").string(),
                                       varmikon::installedDataFolder()};
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return varmikon::runCheckCommand(arguments, setting, codec, std::cout, std::cerr);
}
