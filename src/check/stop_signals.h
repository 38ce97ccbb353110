#pragma once
// Ctrl-C (SIGINT), SIGTERM and SIGHUP while the check runs. A signal is only noted, and a
// replayed program is stopped at once, so that the check ends through its own path: the
// temporary folders removed, one line, and the status of the signal.

#include <sys/types.h>

namespace varmikon {

// Notes the three signals for as long as it lives, and puts back what was there before; a
// signal ignored when the check started (nohup) stays ignored.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;
};

// The signal that asked the check to stop, 0 while none has.
int stopSignal();

// Waits for a child process and returns its wait status. While it waits, a stop kills the
// child; the child is watched until it is reaped, so no other process can be hit in its
// place.
int waitStoppable(pid_t child);

}  // namespace varmikon
