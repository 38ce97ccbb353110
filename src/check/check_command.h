#pragma once
// varmikon-check as a whole: the command line, the reports or the class folder, the
// verdict lines, the table and the exit status.

#include <ostream>
#include <span>
#include <string>

#include "terminal/terminal_codec.h"

namespace varmikon {

// Where the program's own files are: the dialog program that a replay runs and the data
// files installed with it.
struct CheckSetting {
  std::string program;        // the varmikon program
  std::string installedData;  // the installed data folder; empty when there is none
};

// Exit statuses: every report consistent and complete (or every replay alike), one or
// more not, a file that is not a report or cannot be read or a bad command line.
inline constexpr int kAllConsistent = 0;
inline constexpr int kSomeInconsistent = 1;
inline constexpr int kUnreadable = 2;

// Runs the command line (the arguments after the program's name); verdict lines go to
// `out`, errors to `err`, both in the encoding of `codec`.
int runCheckCommand(std::span<const std::string> arguments, const CheckSetting& setting,
                    const TerminalCodec& codec, std::ostream& out, std::ostream& err);

}  // namespace varmikon
