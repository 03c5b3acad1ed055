#pragma once
// Keeps the running routines of one world and resumes each at the point of the frame it waits for.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {

class Component;
struct Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  void Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);
  void StopEverything();

  // The points of the frame at which waiting routines go on.
  void ResumeFrameWaiters();
  void ResumeFixedStepWaiters();
  void ResumeEndOfFrameWaiters();

  std::size_t running() const { return records_.size(); }

 private:
  struct Record;
  friend struct wait::Awaiter;

  void Wait(const wait::Awaiter& awaiter, std::coroutine_handle<> leaf);
  void Resume(Record& record);
  bool Due(const Record& record, wait::Kind phase) const;
  void ResumeDue(wait::Kind phase);
  void Sweep();

  const Time& time_;
  std::vector<std::unique_ptr<Record>> records_;
  Record* running_ = nullptr;
  bool sweep_needed_ = false;
};

}  // namespace platform
