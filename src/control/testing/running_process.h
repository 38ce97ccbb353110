#pragma once
// A command started in a working folder and left running while the test feeds its standard
// input line by line, for tests of what happens in the middle of a run. Every wait is
// bounded: a run that hangs is killed and reported as hung.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "control/testing/process_run.h"
#include "files/testing/temp_folder.h"

namespace varmikon {

class RunningProcess {
 public:
  enum class Output { ToFile, ToPipe };

  // Starts the command (the program first) in `folder` with a UTF-8 locale. Standard output
  // goes to a file, or to a pipe the test reads with readOutput.
  RunningProcess(const std::vector<std::string>& command, const std::string& folder,
                 Output output = Output::ToFile);
  // Kills the process if it still runs.
  ~RunningProcess();
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;

  // Writes to its standard input; nothing happens once the process has gone.
  void write(const std::string& text);
  void closeInput();
  // Sends the process a signal, as kill does.
  void signal(int number);
  // Reads up to `count` bytes of its standard output (Output::ToPipe), waiting at most the
  // deadline; then, if asked, closes the pipe as a reader that has had enough does.
  std::string readOutput(size_t count, bool thenClose,
                         std::chrono::milliseconds deadline = std::chrono::seconds(10));
  // Waits for the end; status -1 and the process killed if it has not ended by the deadline.
  ProcessResult wait(std::chrono::milliseconds deadline = std::chrono::seconds(30));

 private:
  // The streams stay outside the working folder.
  TempFolder streams_;
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  bool ended_ = false;
};

// Waits until the test holds or the deadline passes; returns the last result of the test.
bool waitUntil(const std::function<bool()>& test,
               std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace varmikon
