#include "terminal/shell_command.h"

#include <signal.h>

#include <stdexcept>

#include "process/child_process.h"

namespace varmikon {

void runShellCommand(const std::string& command, bool inputFromNull) {
  ChildStart start;
  start.command = {"sh", "-c", command};
  start.program = "/bin/sh";
  start.input = inputFromNull ? ChildStream::nullDevice() : ChildStream::inherited();
  // The program ignores SIGPIPE for itself; a pipeline in the command needs it back.
  start.defaultSignals = true;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  struct sigaction oldInterrupt {};
  struct sigaction oldQuit {};
  sigaction(SIGINT, &ignore, &oldInterrupt);
  sigaction(SIGQUIT, &ignore, &oldQuit);
  try {
    waitForChild(startChild(start));
  } catch (const std::runtime_error&) {
    // No process to be had: the command did not run, and the dialog goes on as after it.
  }
  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
}

}  // namespace varmikon
