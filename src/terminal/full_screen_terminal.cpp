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
    "ОКНО МЕНЬШЕ 80x25 - УВЕЛИЧЬТЕ ОКНО. КЛАВИШИ ПОКА НЕ ПРИНИМАЮТСЯ"
    " / window smaller than 80x25, please enlarge; keys are ignored until then";
constexpr std::string_view kNoticeSeparator = " / ";
constexpr std::string_view kBackAfterCommand = "\n-- нажмите Enter / press Enter --";

bool acceptedBlind(const Key& key) {
  return key.kind == Key::Kind::Interrupt || key.kind == Key::Kind::Suspend;
}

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
        // Not drawn: what the dialog shows next would replace it before the user could read
        // it. The next read draws the screen; a command and an ending leave the full screen.
        editor.finish();
        return true;
      case Key::Kind::EndOfInput:
        if (editor.text().empty()) return false;
        break;
      case Key::Kind::Interrupt:
        // Ends the run as any run-time error does: report closed, last screen shown.
        failRun(signalEndingLine(SIGINT));
      case Key::Kind::Suspend:
        suspend();
        continue;  // back from fg, the resize path draws the whole screen again
      case Key::Kind::Escape:
        break;  // the Esc key has nothing to do in a line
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
  // The full screen comes back with the next read, drawn whole as the dialog then stands.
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
  // Keys typed ahead would answer a screen the user has not seen.
  dropAnswerKeys();
  renderer_.invalidate();
}

// Ctrl-Z does what the terminal's suspend key does outside the full screen: it stops the
// foreground job, whose handler gives the terminal back first and takes it again on fg.
// Without that handler nothing stops: not with the terminal left in the full screen, nor a
// run whose stop was inherited as ignored.
void FullScreenTerminal::suspend() {
  struct sigaction current {};
  if (sigaction(SIGTSTP, nullptr, &current) != 0) return;
  if (current.sa_handler == SIG_DFL || current.sa_handler == SIG_IGN) return;
  kill(0, SIGTSTP);
}

// The next key, waiting for one; a resize meanwhile draws the screen again in full. False
// at the end of input.
bool FullScreenTerminal::nextKey(const Screen& screen, Key& key) {
  while (keys_.empty()) {
    pollfd waits[2] = {{input_, POLLIN, 0}, {resizeWatch_ ? resizeWatch_->fd() : -1, POLLIN, 0}};
    const int delay = decoder_.awaitingSequence() ? KeyDecoder::kEscapeDelayMs : -1;
    const int ready = poll(waits, 2, delay);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (ready == 0) {
      std::vector<Key> keys;
      decoder_.timeOut(keys);
      take(keys);
      continue;
    }
    // Keys first: those that came before a resize were typed on the window as it was.
    if (waits[0].revents & POLLNVAL) return false;
    if ((waits[0].revents & (POLLIN | POLLHUP | POLLERR)) && !readKeys()) return false;
    if ((waits[1].revents & POLLIN) && resizeWatch_->takeResize()) {
      renderer_.invalidate();
      noticeShown_ = false;
      draw(screen);
    }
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
  take(keys);
  return true;
}

// While the notice hides the grid the user cannot see what a key would answer: only the
// keys that end or stop the run count then.
void FullScreenTerminal::take(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (!noticeShown_ || acceptedBlind(key)) keys_.push_back(key);
  }
}

void FullScreenTerminal::dropAnswerKeys() {
  std::erase_if(keys_, [](const Key& key) { return !acceptedBlind(key); });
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
