#pragma once
// A tmux server of its own, for tests that drive a program on a real terminal: one window
// of 80 by 25 running a plain shell in a temporary working folder. Keys are sent as a user
// types them; the window is read back as text.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace varmikon {

class TmuxSession {
 public:
  static bool available();

  TmuxSession();
  // Stops the server, and with it whatever still runs in the window; removes the folder.
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // False when the shell's prompt never came.
  bool started() const { return started_; }
  const std::string& folder() const { return folder_; }

  // Types a line for the shell and Enter.
  void typeLine(const std::string& line);
  // Types text literally.
  void type(const std::string& text);
  // Presses one named key: Enter, BSpace, C-c, C-d, Up...
  void press(const std::string& key);
  void resize(int rows, int columns);

  // The window's text, rows joined with line feeds; with colours as escape sequences when
  // asked.
  std::string capture(bool withColours = false) const;
  // A tmux format for the window, such as #{alternate_on}.
  std::string format(const std::string& format) const;
  bool alternateScreen() const { return format("#{alternate_on}") == "1"; }

  // Waits until the window's text satisfies the test; false when the deadline passes.
  bool waitFor(const std::function<bool(const std::string&)>& test,
               std::chrono::milliseconds deadline = std::chrono::seconds(15)) const;
  bool waitForText(const std::string& text) const;
  // The terminal settings as stty -a prints them, taken in the window's shell.
  std::string terminalSettings();
  std::string readFile(const std::string& name) const;

 private:
  std::string tmux(std::vector<std::string> arguments) const;

  std::string socket_;
  std::string socketPath_;
  std::string folder_;
  bool started_ = false;
  int settingsTaken_ = 0;
};

}  // namespace varmikon
