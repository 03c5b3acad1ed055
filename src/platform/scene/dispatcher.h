#pragma once
// Actions handed to the main thread by other threads (advertising reports, finished downloads).
// Any thread may enqueue; the main thread runs them all at the start of each frame.

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadDispatcher {
 public:
  void Enqueue(std::function<void()> action);
  // Main thread: runs what was queued before the call; actions queued meanwhile wait for the next frame.
  void RunPending();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> queued_;
};

}  // namespace platform
