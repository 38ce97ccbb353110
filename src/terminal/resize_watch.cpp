/*
 * Turns SIGWINCH into bytes in a non-blocking pipe, so that a poll can wake on a resize and
 * takeResize can then drain it; the pipe and the previous handler are globals, since a signal
 * handler is given no object.
 */
#include "terminal/resize_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace varmikon {
namespace {

int gPipe[2] = {-1, -1};
struct sigaction gPrevious {};

void onResize(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int savedErrno = errno;
  const char byte = 1;
  const ssize_t ignored = ::write(gPipe[1], &byte, 1);  // a full pipe already tells
  (void)ignored;
  errno = savedErrno;
}

}  // namespace

ResizeWatch::ResizeWatch() {
  if (pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    gPipe[0] = gPipe[1] = -1;
    return;
  }
  struct sigaction action {};
  action.sa_handler = onResize;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, &gPrevious);
}

ResizeWatch::~ResizeWatch() {
  if (gPipe[0] < 0) return;
  // The previous handler goes back first: after the closes, onResize would write to a descriptor
  // gone or reused.
  sigaction(SIGWINCH, &gPrevious, nullptr);
  ::close(gPipe[0]);
  ::close(gPipe[1]);
  gPipe[0] = gPipe[1] = -1;
}

int ResizeWatch::fd() const { return gPipe[0]; }

bool ResizeWatch::takeResize() {
  bool resized = false;
  char buffer[64];
  while (gPipe[0] >= 0 && ::read(gPipe[0], buffer, sizeof buffer) > 0) resized = true;
  return resized;
}

bool windowSize(int fd, int& rows, int& columns) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return false;
  rows = size.ws_row;
  columns = size.ws_col;
  return true;
}

}  // namespace varmikon
