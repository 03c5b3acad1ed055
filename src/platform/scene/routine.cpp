/*
 * Runs coroutines for components, each from its start to its first wait at once and then in passes
 * by phase. A wait inside nested routines records the innermost coroutine, which a later pass
 * resumes directly; when that one finishes, control returns to its caller. Stopping only marks a
 * record, and Sweep destroys it when no routine is running.
 */
#include "platform/scene/routine.h"

#include <algorithm>
#include <cassert>

#include "platform/log/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/routine_scheduler.h"

namespace platform {

namespace {
// A wait ends when the clock reaches its end, allowing for rounding in the clock's running sum.
constexpr double kClockTolerance = 1e-6;  // s

// The scheduler whose routine is running now; waits register with it.
thread_local RoutineScheduler* g_current = nullptr;
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (coroutine_) coroutine_.destroy();
    // Leaves the other empty, so just one Routine destroys the coroutine.
    coroutine_ = std::exchange(other.coroutine_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (coroutine_) coroutine_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) noexcept {
  // Awaiting a routine runs it immediately in the caller's place; the stored handle is the way
  // back.
  coroutine_.promise().caller = caller;
  return coroutine_;
}

void Routine::await_resume() {
  // A failure in the awaited routine continues as an exception in the one that awaited it.
  if (coroutine_ && coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(CoroutineHandle self) noexcept {
  if (auto caller = self.promise().caller) return caller;
  // An outermost routine has no caller, so control goes back to the resume() call in Resume.
  return std::noop_coroutine();
}

void wait::Awaiter::await_suspend(std::coroutine_handle<> self) const {
  assert(g_current && "a routine waited outside the world's scheduler");
  g_current->Wait(*this, self);
}

struct RoutineScheduler::Record {
  Handle<Component> owner;
  // Only compared, never dereferenced: it still identifies the owner when the handle already reads
  // as empty.
  const Component* owner_identity;
  Routine root;
  // The coroutine to resume next: root itself, or one nested below it. Not owned here.
  std::coroutine_handle<> leaf;
  wait::Kind kind = wait::Kind::kNextFrame;
  double due = 0;
  std::uint64_t frame = 0;
  std::function<bool()> condition;
  bool stopped = false;
};

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}
RoutineScheduler::~RoutineScheduler() = default;

void RoutineScheduler::Start(Component& owner, Routine routine) {
  if (routine.done()) return;
  // Records are allocated singly because running_ and the list in ResumeDue point at them while
  // this vector may grow.
  records_.push_back(std::make_unique<Record>(Record{Handle<Component>(owner), &owner, std::move(routine)}));
  Record& record = *records_.back();
  record.leaf = record.root.coroutine_;
  Resume(record);
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& record : records_) {
    // A routine that stops itself runs on to its next wait and is not resumed after that; its
    // frame cannot be destroyed while it executes.
    if (record->owner_identity == &owner) record->stopped = true;
  }
  sweep_needed_ = true;
  if (!running_) Sweep();
}

void RoutineScheduler::StopEverything() {
  for (auto& record : records_) record->stopped = true;
  sweep_needed_ = true;
  if (!running_) Sweep();
}

void RoutineScheduler::Wait(const wait::Awaiter& awaiter, std::coroutine_handle<> leaf) {
  assert(running_);
  Record& record = *running_;
  record.leaf = leaf;
  record.kind = awaiter.kind;
  // Next-frame and condition waits need a later frame than this: one registered in frame 10 can
  // end in frame 11 at the earliest.
  record.frame = time_.frameCount;
  record.condition = awaiter.condition;
  switch (awaiter.kind) {
    case wait::Kind::kSeconds:
      record.due = time_.time + awaiter.seconds;
      break;
    case wait::Kind::kRealSeconds:
      record.due = time_.realtimeSinceStartup + awaiter.seconds;
      break;
    default:
      break;
  }
}

void RoutineScheduler::Resume(Record& record) {
  // A routine may start another, which comes back into Resume, so the outer values are saved and
  // put back afterwards.
  RoutineScheduler* outer_scheduler = std::exchange(g_current, this);
  Record* outer = std::exchange(running_, &record);
  record.leaf.resume();
  running_ = outer;
  g_current = outer_scheduler;

  if (record.root.done()) {
    record.stopped = true;
    sweep_needed_ = true;
    // Read before any sweep, since the promise goes with the coroutine. It is rethrown just to get
    // at its message.
    if (auto failure = record.root.coroutine_.promise().failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        const Component* owner = record.owner.get();
        log::Error("routine of {}.{} failed: {}", owner ? owner->object().name() : "?", owner ? owner->typeName() : "?",
                   e.what());
      }
    }
  }
}

bool RoutineScheduler::Due(const Record& record, wait::Kind phase) const {
  if (record.stopped || !record.owner) return false;
  using wait::Kind;
  switch (record.kind) {
    case Kind::kNextFrame:
      return phase == Kind::kNextFrame && time_.frameCount > record.frame;
    case Kind::kSeconds:
      // A wait of 0.5 begun at 12 is due at 12.5; a clock reading 12.4999995 already passes.
      return phase == Kind::kNextFrame && time_.time + kClockTolerance >= record.due;
    case Kind::kRealSeconds:
      return phase == Kind::kNextFrame && time_.realtimeSinceStartup + kClockTolerance >= record.due;
    case Kind::kCondition:
      // The frame test comes first, so the condition is not called in the frame that registered
      // it.
      return phase == Kind::kNextFrame && time_.frameCount > record.frame && record.condition();
    case Kind::kFixedStep:
      return phase == Kind::kFixedStep;
    case Kind::kEndOfFrame:
      return phase == Kind::kEndOfFrame;
  }
  return false;
}

void RoutineScheduler::ResumeDue(wait::Kind phase) {
  // Those that become due while others run (started, or waiting again) wait for the next pass.
  std::vector<Record*> due;
  // Collected before anything resumes, so a routine that waits for a fixed step again inside this
  // pass is not run twice in it.
  for (auto& record : records_) {
    if (record->owner.get() == nullptr) record->stopped = true, sweep_needed_ = true;
    if (Due(*record, phase)) due.push_back(record.get());
  }
  for (Record* record : due) {
    // An earlier routine of this pass may have stopped this one. Its record still exists, as
    // sweeping waits until the loop is over.
    if (!record->stopped) Resume(*record);
  }
  Sweep();
}

void RoutineScheduler::ResumeFrameWaiters() { ResumeDue(wait::Kind::kNextFrame); }
void RoutineScheduler::ResumeFixedStepWaiters() { ResumeDue(wait::Kind::kFixedStep); }
void RoutineScheduler::ResumeEndOfFrameWaiters() { ResumeDue(wait::Kind::kEndOfFrame); }

void RoutineScheduler::Sweep() {
  if (!sweep_needed_ || running_) return;
  sweep_needed_ = false;
  // Erasing a record destroys its root coroutine, along with the locals still held there.
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->stopped; }),
                 records_.end());
}

}  // namespace platform
