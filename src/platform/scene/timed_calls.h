#pragma once
// Calls that run later on the game clock, once or repeatedly, each owned by a component or by the world.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/scene/handle.h"

namespace platform {

class Component;

class TimedCalls {
 public:
  // `owner` may be null for calls of the world itself.
  void Add(Component* owner, std::function<void()> call, double due, double period);
  void Cancel(const Component& owner);
  bool Has(const Component& owner) const;
  // Runs every call due at `now`, in the order they fall due.
  void Run(double now);

 private:
  struct Call {
    Handle<Component> owner;
    const Component* owner_identity;
    std::function<void()> call;
    double due;
    double period;  // 0: once
    std::uint64_t sequence;
    bool cancelled = false;
  };

  std::vector<Call> calls_;
  std::uint64_t next_sequence_ = 0;
};

}  // namespace platform
