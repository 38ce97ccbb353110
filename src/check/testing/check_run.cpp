/*
 * Hands runCheckCommand string streams instead of a terminal and returns their text with the
 * status; with no share folder at that path, callers pass --data.
 */
#include "check/testing/check_run.h"

#include <sstream>

#include "check/check_command.h"
#include "terminal/terminal_codec.h"

namespace varmikon {

CheckRun runCheckInProcess(const std::vector<std::string>& arguments) {
  const CheckSetting setting{VARMIKON_BINARY, "/nonexistent/share/varmikon"};
  const TerminalCodec codec("UTF-8");
  std::ostringstream out, err;
  CheckRun run;
  run.status = runCheckCommand(arguments, setting, codec, out, err);
  run.out = out.str();
  run.errors = err.str();
  return run;
}

}  // namespace varmikon
