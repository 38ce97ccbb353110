#pragma once
// Notices that the terminal window changed size: SIGWINCH writes a byte into a pipe, which
// the key wait polls beside the keyboard.

namespace varmikon {

class ResizeWatch {
 public:
  // Installs the handler; only one watch at a time in a process.
  ResizeWatch();
  // Puts the previous handler back and closes the pipe.
  ~ResizeWatch();
  ResizeWatch(const ResizeWatch&) = delete;
  ResizeWatch& operator=(const ResizeWatch&) = delete;

  // The end of the pipe to poll for reading; -1 if no pipe could be made.
  int fd() const;
  // Empties the pipe; true if a resize came since the last call.
  bool takeResize();
};

// The size of the terminal window on fd, as rows and columns; false if it cannot be told.
bool windowSize(int fd, int& rows, int& columns);

}  // namespace varmikon
