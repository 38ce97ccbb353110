#pragma once
// Runs the built program, or another command, as a process on piped input in a working
// folder, and keeps what it printed and how it ended.

#include <string>
#include <vector>

namespace varmikon {

struct ProcessResult {
  int status = -1;        // exit status, or 128 + signal
  std::string output;     // standard output
  std::string errors;     // standard error
};

// Runs the built program in `folder` with `answers` on standard input (UTF-8 lines).
ProcessResult runProgramProcess(const std::string& folder, const std::string& answers);

// Runs the program at `program` (an installed copy, say) the same way.
ProcessResult runProgramProcess(const std::string& program, const std::string& folder,
                                const std::string& answers);

// Runs a command, the program first and then its arguments, in `folder` with `input` on
// standard input and a UTF-8 locale. A program named without a slash is looked up on PATH;
// one that cannot be started ends with status 127. With a user id given, the command runs
// as that user (the test must be running as the superuser).
ProcessResult runCommandProcess(const std::vector<std::string>& command,
                                const std::string& folder, const std::string& input,
                                int asUser = -1);

// The complete report of the road of one run, from one run of the built program on the
// shipped data, made once for the whole test program. Throws if that run fails.
const std::string& roadReport();

// The user id without privileges that a test running as the superuser can switch to.
constexpr int kNobody = 65534;

}  // namespace varmikon
