#pragma once
// The back end for the web edition: the grid drawn on the page, each line typed key by key
// into the line editor from the page's text field, or an answer file replayed as a
// transcript. The browser has no command interpreter, so a pause's command only gets a
// notice.

#include <string>

#include "screen/terminal.h"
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
  PageGrid grid(const Screen& screen) const;

 private:
  WebPage& page_;
  Input input_;
  TerminalCodec codec_;
};

}  // namespace varmikon
