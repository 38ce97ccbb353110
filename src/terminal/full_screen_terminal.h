#pragma once
// The back end for a user at a terminal: the 80-by-25 grid drawn in full screen on the
// alternate screen, only what changed since the last frame, and each line typed key by key
// into the line editor.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "terminal/ansi_renderer.h"
#include "terminal/key_decoder.h"
#include "terminal/resize_watch.h"
#include "screen/terminal.h"
#include "terminal/terminal_codec.h"
#include "terminal/terminal_mode.h"

namespace varmikon {

class FullScreenTerminal : public Terminal {
 public:
  // input and output belong to the same terminal; errors takes the error line at the end.
  FullScreenTerminal(int input, int output, int errors, TerminalCodec codec);
  ~FullScreenTerminal() override { restore(); }

  bool readLine(LineEditor& editor) override;
  // The command runs on the normal screen with the terminal as it was; then the user
  // presses Enter, and the next read takes the full screen again.
  void runCommand(const std::string& command) override;
  void restore() override;
  // The alternate screen is gone once the terminal is restored; the screen is printed
  // again as plain text on the normal one.
  void showLastScreen(const Screen& screen) override;
  void printEnding(const std::string& standardOutput, const std::string& errorLine) override;

  // The notice shown instead of the grid while the window is too small, in code page 866;
  // keys typed while it shows are dropped, but for Ctrl-C and Ctrl-Z.
  static std::string smallWindowNotice();

 private:
  void enterFullScreen();
  bool windowTooSmall(int& rows, int& columns) const;
  void draw(const Screen& screen);
  void drawNotice(int columns);
  bool nextKey(const Screen& screen, Key& key);
  bool readKeys();
  void take(const std::vector<Key>& keys);
  void dropAnswerKeys();
  void suspend();
  void waitForEnter();
  void send(std::string_view bytes) const;

  int input_;
  int output_;
  int errors_;
  TerminalCodec codec_;
  TerminalMode mode_;
  AnsiRenderer renderer_;
  KeyDecoder decoder_;
  std::optional<ResizeWatch> resizeWatch_;
  std::deque<Key> keys_;
  bool noticeShown_ = false;
};

}  // namespace varmikon
