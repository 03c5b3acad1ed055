#pragma once
// The stop signals of a server program (SIGTERM, SIGINT), taken by one thread that waits for them rather than by
// a handler that may run anywhere. Block them first, before any thread starts, so that every thread inherits the
// mask; then wait in the thread that acts on them.

#include <signal.h>

namespace platform {

inline sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

// Returns once one of them has arrived.
inline void WaitForStop(const sigset_t& signals) {
  int received = 0;
  sigwait(&signals, &received);
}

}  // namespace platform
