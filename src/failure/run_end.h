#pragma once
// The ending of a run other than the normal one: a failure, or a stop decided by a stage.

#include <stdexcept>
#include <string>

namespace varmikon {

// Thrown to end the run at once. The run driver catches it at the top, restores the
// terminal, closes the report with what it holds, prints the message and sets the status.
class RunEnd : public std::runtime_error {
 public:
  // message: one line for the standard error stream, in code page 866, or empty for none.
  // standardOutput: text the ending prints on standard output (code page 866), if any.
  RunEnd(int status, std::string message, std::string standardOutput = {})
      : std::runtime_error(message),
        status_(status),
        message_(std::move(message)),
        standardOutput_(std::move(standardOutput)) {}

  int status() const { return status_; }
  const std::string& message() const { return message_; }
  const std::string& standardOutput() const { return standardOutput_; }

 private:
  int status_;
  std::string message_;
  std::string standardOutput_;
};

// Ends the run with exit status 1 and the given error line.
[[noreturn]] inline void failRun(std::string message) { throw RunEnd(1, std::move(message)); }

}  // namespace varmikon
