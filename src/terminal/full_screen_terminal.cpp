#include "terminal/full_screen_terminal.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "codepage/cp866.h"
#include "failure/run_end.h"
#include "terminal/screen_text.h"
#include "terminal/shell_command.h"
#include "terminal/signal_ending.h"

namespace varmikon {
namespace {

constexpr std::string_view kSmallWindowNotice =
    "ОКНО МЕНЬШЕ 80x25 - УВЕЛИЧЬТЕ ОКНО / window smaller than 80x25, please enlarge";
constexpr std::string_view kNoticeSeparator = " / ";
constexpr std::string_view kBackAfterCommand = "\n-- нажмите Enter / press Enter --";

void writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// The notice as one line if the window is wide enough, else as its two halves.
std::vector<std::string> noticeLines(const std::string& notice, int columns) {
  const std::string separator = cp(kNoticeSeparator);
  const size_t split = notice.find(separator);
  if (static_cast<int>(notice.size()) <= columns || split == std::string::npos) return {notice};
  return {notice.substr(0, split), notice.substr(split + separator.size())};
}

}  // namespace

FullScreenTerminal::FullScreenTerminal(int input, int output, int errors, TerminalCodec codec)
    : input_(input),
      output_(output),
      errors_(errors),
      codec_(std::move(codec)),
      mode_(input, output),
      renderer_(codec_),
      decoder_(codec_) {}

std::string FullScreenTerminal::smallWindowNotice() { return cp(kSmallWindowNotice); }

bool FullScreenTerminal::readLine(LineEditor& editor) {
  enterFullScreen();
  const Screen& screen = editor.screen();
  draw(screen);
  Key key;
  while (nextKey(screen, key)) {
    switch (key.kind) {
      case Key::Kind::Character:
        editor.type(key.ch);
        break;
      case Key::Kind::Erase:
        editor.erase();
        break;
      case Key::Kind::Enter:
        editor.finish();
        draw(screen);
        return true;
      case Key::Kind::EndOfInput:
        if (editor.text().empty()) return false;
        break;
      case Key::Kind::Interrupt:
        // Ends the run as any run-time error does: report closed, last screen shown.
        failRun(signalEndingLine(SIGINT));
    }
    // Keys that came together are echoed together.
    if (keys_.empty()) draw(screen);
  }
  return false;
}

void FullScreenTerminal::runCommand(const std::string& command) {
  mode_.leave();
  runShellCommand(codec_.messageToTerminal(command), false);
  mode_.resetSettings();
  send(codec_.messageToTerminal(cp(kBackAfterCommand)));
  waitForEnter();
  enterFullScreen();
  int rows = 0;
  int columns = 0;
  if (windowTooSmall(rows, columns)) {
    drawNotice(columns);
  } else {
    send(renderer_.redrawAll());
  }
}

void FullScreenTerminal::restore() {
  mode_.leave();
  resizeWatch_.reset();
}

void FullScreenTerminal::showLastScreen(const Screen& screen) {
  restore();
  send(screenText(screen, codec_));
}

void FullScreenTerminal::printEnding(const std::string& standardOutput,
                                     const std::string& errorLine) {
  restore();
  if (!standardOutput.empty()) send(codec_.messageToTerminal(standardOutput));
  if (!errorLine.empty()) writeAll(errors_, codec_.messageToTerminal(errorLine) + "\n");
}

void FullScreenTerminal::enterFullScreen() {
  if (mode_.entered()) return;
  mode_.enter();
  if (!resizeWatch_) resizeWatch_.emplace();
  renderer_.invalidate();
  noticeShown_ = false;
}

bool FullScreenTerminal::windowTooSmall(int& rows, int& columns) const {
  return windowSize(output_, rows, columns) &&
         (rows < Screen::kRows || columns < Screen::kColumns);
}

void FullScreenTerminal::draw(const Screen& screen) {
  int rows = 0;
  int columns = 0;
  if (windowTooSmall(rows, columns)) {
    if (!noticeShown_) drawNotice(columns);
    return;
  }
  if (noticeShown_) {
    noticeShown_ = false;
    renderer_.invalidate();
  }
  send(renderer_.frame(screen));
}

void FullScreenTerminal::drawNotice(int columns) {
  std::string out = "\x1b[?25l\x1b[0m\x1b[2J";
  int row = 1;
  for (const std::string& line : noticeLines(smallWindowNotice(), columns)) {
    out += "\x1b[" + std::to_string(row++) + "H";
    out += codec_.toTerminal(line.substr(0, static_cast<size_t>(columns)));
  }
  send(out);
  noticeShown_ = true;
  renderer_.invalidate();
}

// The next key, waiting for one; a resize meanwhile draws the screen again in full. False
// at the end of input.
bool FullScreenTerminal::nextKey(const Screen& screen, Key& key) {
  while (keys_.empty()) {
    pollfd waits[2] = {{input_, POLLIN, 0}, {resizeWatch_ ? resizeWatch_->fd() : -1, POLLIN, 0}};
    if (poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if ((waits[1].revents & POLLIN) && resizeWatch_->takeResize()) {
      renderer_.invalidate();
      noticeShown_ = false;
      draw(screen);
    }
    if (waits[0].revents & POLLNVAL) return false;
    if ((waits[0].revents & (POLLIN | POLLHUP | POLLERR)) && !readKeys()) return false;
  }
  key = keys_.front();
  keys_.pop_front();
  return true;
}

// Reads what the terminal has sent and decodes it; false at the end of input.
bool FullScreenTerminal::readKeys() {
  char buffer[256];
  const ssize_t count = ::read(input_, buffer, sizeof buffer);
  if (count < 0) return errno == EINTR || errno == EAGAIN;
  if (count == 0) return false;
  std::vector<Key> keys;
  decoder_.feed(std::string_view(buffer, static_cast<size_t>(count)), keys);
  keys_.insert(keys_.end(), keys.begin(), keys.end());
  return true;
}

// The terminal is in its own mode here, so the line is the terminal's to edit and echo.
void FullScreenTerminal::waitForEnter() {
  char byte = 0;
  for (;;) {
    const ssize_t count = ::read(input_, &byte, 1);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0 || byte == '\n') return;
  }
}

void FullScreenTerminal::send(std::string_view bytes) const { writeAll(output_, bytes); }

}  // namespace varmikon
