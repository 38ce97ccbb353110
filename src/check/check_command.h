#pragma once
// varmikon-check as a whole: the command line, the reports or the class folder, the
// verdict lines, the table and the exit status.

#include <functional>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "check/program_run.h"

#include "terminal/terminal_codec.h"

namespace varmikon {

// The replay of a class, made from the paths of the data files it copies.
using AnswerReplayMaker =
    std::function<std::unique_ptr<AnswerReplay>(const std::vector<std::string>& dataFiles)>;

// Where the program's own files are: the dialog program that a replay runs and the data
// files installed with it.
struct CheckSetting {
  std::string program;        // the varmikon program
  std::string installedData;  // the installed data folder; empty when there is none
  // How a class is replayed; unset, by `program` in a ReplayFolder of its own.
  AnswerReplayMaker replay = {};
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
