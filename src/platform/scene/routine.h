#pragma once
// Routines: functions that wait across frames, written as C++20 coroutines.
//
//   Routine Blink() {
//     for (;;) {
//       lamp->SetEnabled(!lamp->enabled());
//       co_await wait::Seconds(0.5f);
//     }
//   }
//   ... StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It belongs to the component that started it and ends with it.
// One routine may wait for another: `co_await Other();` runs Other as a part of it.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

class Routine {
 public:
  struct promise_type;
  using CoroutineHandle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool done() const { return !coroutine_ || coroutine_.done(); }

  // Awaiting a routine from another runs it in place; the caller goes on when it ends.
  bool await_ready() const noexcept { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept;
  void await_resume();

 private:
  friend class RoutineScheduler;
  explicit Routine(CoroutineHandle coroutine) : coroutine_(coroutine) {}

  CoroutineHandle coroutine_;
};

struct Routine::promise_type {
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(CoroutineHandle self) noexcept;
    void await_resume() noexcept {}
  };

  Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  std::coroutine_handle<> caller;  // the routine that awaits this one, if any
  std::exception_ptr failure;
};

// What a routine can wait for. Each is awaited with co_await.
namespace wait {

enum class Kind { kNextFrame, kSeconds, kRealSeconds, kFixedStep, kEndOfFrame, kCondition };

struct Awaiter {
  Kind kind;
  double seconds = 0;
  std::function<bool()> condition;  // kCondition: resumes once it returns true

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> self) const;
  void await_resume() const noexcept {}
};

// Until the routines of the next frame.
inline Awaiter NextFrame() { return {Kind::kNextFrame}; }
// For this long on the game clock (scaled by the time scale).
inline Awaiter Seconds(double seconds) { return {Kind::kSeconds, seconds}; }
// For this long on the wall clock, whatever the time scale.
inline Awaiter RealSeconds(double seconds) { return {Kind::kRealSeconds, seconds}; }
// Until after the next physics step.
inline Awaiter FixedStep() { return {Kind::kFixedStep}; }
// Until the frame has been drawn.
inline Awaiter EndOfFrame() { return {Kind::kEndOfFrame}; }
// Until the condition holds; it is tested once a frame with the routines, the first time on the next frame.
inline Awaiter Until(std::function<bool()> condition) { return {Kind::kCondition, 0, std::move(condition)}; }

}  // namespace wait

}  // namespace platform
