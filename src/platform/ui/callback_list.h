#pragma once
// A widget's event: a list of callbacks run in the order they were added (button clicks, value changes).
// Targets that may be destroyed are bound with BindCall, so a call to a dead target does nothing.

#include <functional>
#include <vector>

namespace platform {

template <class... Args>
class CallbackList {
 public:
  using Callback = std::function<void(Args...)>;

  void AddListener(Callback callback) { callbacks_.push_back(std::move(callback)); }
  void RemoveAllListeners() { callbacks_.clear(); }
  std::size_t listenerCount() const { return callbacks_.size(); }

  // A callback may add listeners or clear the list while it runs; those changes apply from the next call.
  void Invoke(Args... args) const {
    const std::vector<Callback> snapshot = callbacks_;
    for (const Callback& callback : snapshot) {
      if (callback) callback(args...);
    }
  }

 private:
  std::vector<Callback> callbacks_;
};

}  // namespace platform
