#pragma once
// The back end for the web edition: the grid drawn on the page, each line typed key by key
// into the line editor from the page's text field, or an answer file replayed as a
// transcript. The browser has no command interpreter, so a pause's command only gets a
// notice, which goes with the screen the dialog shows next and is taken away after it.

#include <string>

#include "screen/terminal.h"
#include "terminal/screen_text.h"
#include "terminal/terminal_codec.h"
#include "terminal/web_page.h"

namespace varmikon {

class WebTerminal : public Terminal {
 public:
  enum class Input { Keyboard, Replay };

  WebTerminal(WebPage& page, Input input);

  bool readLine(LineEditor& editor) override;
  void runCommand(const std::string& command) override;
  // The grid stays on the page: it is drawn once more as it stood at the ending.
  void showLastScreen(const Screen& screen) override;
  void printEnding(const std::string& standardOutput, const std::string& errorLine) override;

  // The notice shown for a command typed at a pause, in code page 866.
  static std::string commandNotice();
  // The grid as the page draws it.
  PageGrid grid(const Screen& screen, bool newScreen = false) const;

 private:
  // Where the last notice stands: shown, on the screen after the command, or gone.
  enum class Notice { None, Shown, OnScreen };

  // A read begins: a notice from before the last screen is taken away.
  void ageNotice();
  void takeNoticeAway();

  WebPage& page_;
  Input input_;
  TerminalCodec codec_;
  // The replay's transcript, kept from read to read so that rows already converted are not
  // converted again.
  ScreenText transcript_{codec_};
  Notice notice_ = Notice::None;
};

}  // namespace varmikon
