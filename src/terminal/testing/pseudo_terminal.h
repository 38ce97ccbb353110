#pragma once
// A pseudo-terminal for the tests: the program's side as a file descriptor, the user's
// side read in the background (everything the program sent is kept) and typed on.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace varmikon {

class PseudoTerminal {
 public:
  explicit PseudoTerminal(int rows = 25, int columns = 80);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The terminal as the program sees it.
  int programSide() const { return programSide_; }
  std::string programSidePath() const { return path_; }
  void resize(int rows, int columns);
  // Typed by the user: the bytes go to the program as keys.
  void type(std::string_view keys);
  // The user's side goes away, as when a terminal window is closed.
  void hangUp();

  // Everything the program has sent so far.
  std::string output() const;
  // Waits until everything the program has sent so far has been read.
  void settle();
  // Waits until text stands in the output at or after from; false when the deadline passes.
  bool waitForOutput(std::string_view text, size_t from = 0,
                     std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
  // Once text stands in the output after what has been sent so far, types keys: for keys
  // that must wait until the program has put the terminal into its own mode. If the text
  // never comes, Enter is typed instead, so that a program waiting for a line goes on.
  void typeWhenShown(std::string text, std::string keys);
  // Whether some text awaited by typeWhenShown never came.
  bool missedAShownText() const;

 private:
  void readUserSide();
  void stopReading();

  int userSide_ = -1;
  int programSide_ = -1;
  std::string path_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::string output_;
  bool stopping_ = false;
  bool missed_ = false;
  std::thread reader_;
  std::vector<std::thread> typists_;
};

}  // namespace varmikon
