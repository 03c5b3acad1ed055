#include "platform/scene/timed_calls.h"

#include <algorithm>
#include <tuple>

#include "platform/scene/component.h"

namespace platform {

namespace {
// A call is due when the clock reaches its time, allowing for rounding in the clock's running sum.
constexpr double kClockTolerance = 1e-6;  // s
}  // namespace

void TimedCalls::Add(Component* owner, std::function<void()> call, double due, double period) {
  calls_.push_back({Handle<Component>(owner), owner, std::move(call), due, period, next_sequence_++});
}

void TimedCalls::Cancel(const Component& owner) {
  for (Call& call : calls_) {
    if (call.owner_identity == &owner) call.cancelled = true;
  }
}

bool TimedCalls::Has(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& call) { return call.owner_identity == &owner && !call.cancelled; });
}

void TimedCalls::Run(double now) {
  for (;;) {
    // The earliest live call that is due; calls added meanwhile take part when due.
    auto next = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->cancelled || it->due > now + kClockTolerance) continue;
      if (next == calls_.end() || std::tie(it->due, it->sequence) < std::tie(next->due, next->sequence)) next = it;
    }
    if (next == calls_.end()) break;
    const bool owned = next->owner_identity != nullptr;
    if (owned && !next->owner) {
      next->cancelled = true;
      continue;
    }
    std::function<void()> call = next->call;
    if (next->period > 0) {
      next->due += next->period;
      next->sequence = next_sequence_++;
    } else {
      next->cancelled = true;
    }
    call();
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }), calls_.end());
}

}  // namespace platform
