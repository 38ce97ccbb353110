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

PageGrid WebTerminal::grid(const Screen& screen) const {
  PageGrid grid;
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
  if (input_ == Input::Replay) page_.showTranscript(screenText(screen, codec_));
  page_.show(grid(screen));
  for (;;) {
    const PageKey key = page_.nextKey();
    switch (key.kind) {
      case PageKey::Kind::Text:
        for (const char c : codec_.fromTerminal(key.text)) {
          editor.type(static_cast<unsigned char>(c));
        }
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
  // A replay's transcript keeps the notice where the line stood, as the piped run notes it.
  if (input_ == Input::Replay) page_.showTranscript(notice + "\n");
}

void WebTerminal::showLastScreen(const Screen& screen) { page_.show(grid(screen)); }

void WebTerminal::printEnding(const std::string& standardOutput, const std::string& errorLine) {
  page_.showEnding(codec_.messageToTerminal(standardOutput), codec_.messageToTerminal(errorLine));
}

}  // namespace varmikon
