#pragma once
// Runs the built program as a process on piped answers, in a working folder, and keeps
// what it printed and how it ended.

#include <string>

namespace varmikon {

struct ProcessResult {
  int status = -1;        // exit status, or 128 + signal
  std::string output;     // standard output
  std::string errors;     // standard error
};

// Runs the program in `folder` with `answers` on standard input (UTF-8 lines).
ProcessResult runProgramProcess(const std::string& folder, const std::string& answers);

// Copies the shipped data files (BASE1 ... BASE30) into the folder.
void copyShippedData(const std::string& folder);

}  // namespace varmikon
