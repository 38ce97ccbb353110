#include "terminal/web_terminal.h"

#include "codepage/cp866.h"
#include "failure/failure_lines.h"
#include "failure/run_end.h"
#include "terminal/screen_text.h"

namespace varmikon {
namespace {

constexpr std::string_view kCommandNotice =
    "КОМАНДЫ В БРАУЗЕРЕ НЕДОСТУПНЫ / commands are not available in the browser";

}  // namespace

WebTerminal::WebTerminal(WebPage& page, Input input)
    : page_(page), input_(input), codec_("UTF-8") {}

std::string WebTerminal::commandNotice() { return cp(kCommandNotice); }

PageGrid WebTerminal::grid(const Screen& screen, bool newScreen) const {
  PageGrid grid;
  grid.newScreen = newScreen;
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (row > 1) grid.rows += '\n';
    grid.rows += codec_.toTerminal(screen.rowText(row));
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = screen.cell(row, column);
      grid.colours += static_cast<char>((cell.text & 0x0F) | ((cell.background & 0x07) << 4));
    }
  }
  grid.cursorRow = screen.cursorRow();
  grid.cursorColumn = screen.cursorColumn();
  return grid;
}

bool WebTerminal::readLine(LineEditor& editor) {
  const Screen& screen = editor.screen();
  ageNotice();
  if (input_ == Input::Replay) page_.showTranscript(std::string(transcript_.of(screen)));
  page_.show(grid(screen, true));
  for (;;) {
    const PageKey key = page_.nextKey();
    switch (key.kind) {
      case PageKey::Kind::Text:
        // In one call: in the WebAssembly build a call made where a destructor waits, as
        // here, goes through a slow trampoline of the page, too slow for each character of
        // a long replayed line.
        editor.type(codec_.fromTerminal(key.text));
        break;
      case PageKey::Kind::Erase:
        editor.erase();
        break;
      case PageKey::Kind::Enter:
        editor.finish();
        page_.show(grid(screen));
        return true;
      case PageKey::Kind::EndOfInput:
        // A last answer without its line end still counts, as in piped input.
        if (editor.text().empty()) return false;
        editor.finish();
        return true;
      case PageKey::Kind::Interrupt:
        throw RunEnd(1, failure_lines::interrupted());
    }
    // Keys that came together are echoed together.
    if (!page_.keyWaiting()) page_.show(grid(screen));
  }
}

void WebTerminal::runCommand(const std::string&) {
  const std::string notice = codec_.messageToTerminal(commandNotice());
  page_.showNotice(notice);
  notice_ = Notice::Shown;
  // A replay's transcript keeps the notice where the line stood, as the piped run notes it.
  if (input_ == Input::Replay) page_.showTranscript(notice + "\n");
}

void WebTerminal::showLastScreen(const Screen& screen) { page_.show(grid(screen, true)); }

void WebTerminal::ageNotice() {
  if (notice_ == Notice::Shown) {
    notice_ = Notice::OnScreen;
  } else if (notice_ == Notice::OnScreen) {
    takeNoticeAway();
  }
}

void WebTerminal::takeNoticeAway() {
  if (notice_ == Notice::None) return;
  page_.showNotice("");
  notice_ = Notice::None;
}

// The run is over: the notice of a command belongs to the dialog, not to its ending.
void WebTerminal::printEnding(const std::string& standardOutput, const std::string& errorLine) {
  takeNoticeAway();
  page_.showEnding(codec_.messageToTerminal(standardOutput), codec_.messageToTerminal(errorLine));
}

}  // namespace varmikon
