/*
 * Collects actions under a lock and runs them in the order queued, logging a std::exception so
 * that the actions after it still run.
 */
#include "platform/scene/dispatcher.h"

#include "platform/log/log.h"

namespace platform {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queued_.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
  std::vector<std::function<void()>> running;
  {
    // Held only for the swap, so a running action can itself enqueue without deadlock.
    std::lock_guard lock(mutex_);
    running.swap(queued_);
  }
  for (auto& action : running) {
    try {
      action();
    } catch (const std::exception& e) {
      log::Error("queued action failed: {}", e.what());
    }
  }
}

}  // namespace platform
