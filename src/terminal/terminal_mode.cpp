#include "terminal/terminal_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace varmikon {
namespace {

// Alternate screen (the cursor saved with it), no automatic wrap.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l";
// Plain colours, automatic wrap, a visible cursor, then the normal screen with its cursor.
constexpr char kLeave[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

// What leaving needs, saved before the terminal is changed, so a signal handler can use it.
struct SavedTerminal {
  volatile sig_atomic_t entered = 0;
  int input = -1;
  int output = -1;
  termios settings{};
};

SavedTerminal gSaved;

void writeAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

// Keys arrive one by one, unechoed and untranslated. Ctrl-C and the other signal keys come
// as bytes too, so that none of them can stop or suspend the program with the terminal
// left changed; the key reader turns Ctrl-C into the interrupt.
termios rawSettings(const termios& cooked) {
  termios raw = cooked;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ECHONL | ISIG | IEXTEN));
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | ICRNL | INLCR | IGNCR | ISTRIP));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  return raw;
}

bool restoreSaved(int when) {
  if (!gSaved.entered) return false;
  writeAll(gSaved.output, kLeave, sizeof kLeave - 1);
  tcsetattr(gSaved.input, when, &gSaved.settings);
  gSaved.entered = 0;
  return true;
}

}  // namespace

std::string_view TerminalMode::enterSequence() { return kEnter; }
std::string_view TerminalMode::leaveSequence() { return kLeave; }

bool TerminalMode::enter() {
  if (gSaved.entered) return true;
  if (!saved_) {
    termios settings{};
    if (tcgetattr(input_, &settings) != 0) return false;
    gSaved.input = input_;
    gSaved.output = output_;
    gSaved.settings = settings;
    saved_ = true;
  }
  gSaved.entered = 1;
  const termios raw = rawSettings(gSaved.settings);
  // TCSADRAIN keeps keys typed ahead.
  tcsetattr(input_, TCSADRAIN, &raw);
  writeAll(output_, kEnter, sizeof kEnter - 1);
  return true;
}

void TerminalMode::leave() {
  if (entered()) restoreSaved(TCSADRAIN);
}

void TerminalMode::resetSettings() {
  if (saved_ && !entered()) tcsetattr(input_, TCSADRAIN, &gSaved.settings);
}

bool TerminalMode::entered() const { return gSaved.entered && gSaved.input == input_; }

bool TerminalMode::leaveFromSignal() { return restoreSaved(TCSANOW); }

bool TerminalMode::enterFromSignal() {
  if (gSaved.entered || gSaved.input < 0) return gSaved.entered;
  if (tcgetpgrp(gSaved.input) != getpgrp()) return false;
  const termios raw = rawSettings(gSaved.settings);
  tcsetattr(gSaved.input, TCSANOW, &raw);
  writeAll(gSaved.output, kEnter, sizeof kEnter - 1);
  gSaved.entered = 1;
  return true;
}

}  // namespace varmikon
