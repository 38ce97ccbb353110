// varmikon in the browser: the same run on the web page's back end. The data files stand in
// the program's folder of the browser's memory, where OUT is written too.

#include "control/run_driver.h"
#include "terminal/browser_page.h"
#include "terminal/web_terminal.h"

namespace {

constexpr const char* kRunFolder = "/varmikon";

}  // namespace

int main() {
  varmikon::BrowserPage page;
  varmikon::WebTerminal terminal(page, page.replaying() ? varmikon::WebTerminal::Input::Replay
                                                        : varmikon::WebTerminal::Input::Keyboard);
  const int status = varmikon::runProgram(terminal, kRunFolder);
  page.finish(status, kRunFolder);
  return status;
}
