#pragma once
// The system command interpreter, to which a pause hands a typed line.

#include <string>

namespace varmikon {

// Runs the command line with /bin/sh and waits for it to finish, whatever it does. While it
// runs, Ctrl-C and Ctrl-\ belong to the command: they stop it, not the program. With
// inputFromNull the command reads /dev/null, so piped answers stay for the program.
void runShellCommand(const std::string& command, bool inputFromNull);

}  // namespace varmikon
