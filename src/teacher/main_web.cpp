// varmikon-check in the browser, for the teachers' page: the same command as the native
// one, run by the page with the arguments a teacher types, on the files the page put in the
// module's memory. A class is replayed by the program's own run in this module; the data
// files built in stand in the folder the page names with --data when the teacher loads none.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "check/check_command.h"
#include "teacher/in_process_replay.h"
#include "terminal/terminal_codec.h"

namespace {

constexpr const char* kBuiltInData = "/varmikon";

}  // namespace

int main(int argc, char** argv) {
  // The page reads and writes UTF-8.
  const varmikon::TerminalCodec codec("UTF-8");
  varmikon::CheckSetting setting{"", kBuiltInData};
  setting.replay = [](const std::vector<std::string>& dataFiles) {
    return std::make_unique<varmikon::InProcessReplay>(dataFiles);
  };
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const int status = varmikon::runCheckCommand(arguments, setting, codec, std::cout, std::cerr);
  // The page runs the command again in the same module: nothing may wait in a buffer.
  std::cout.flush();
  std::cerr.flush();
  return status;
}
