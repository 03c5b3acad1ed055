/*
 * Drives the world frame by frame from a single call: the clock moves first, then starts, fixed
 * steps, updates, drawing, destruction and scene switching follow in a set order. Components join
 * the phase lists once their Start has run, and a phase skips those that are not live when their
 * turn comes. Anything a component callback throws, and a std::exception from a stage handler, is
 * logged and the frame goes on.
 */
#include <algorithm>
#include <exception>

#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/scene/world_internal.h"

namespace platform {

using world_internal::Guarded;

namespace {
// A fixed step is due once the accumulated time reaches it, allowing for rounding in the sum.
constexpr double kStepTolerance = 1e-6;  // s
}  // namespace

// --- The frame ---

void World::AddStageHandler(FrameStage stage, std::function<void()> handler) {
  stage_handlers_[static_cast<int>(stage)].push_back(std::move(handler));
}

void World::RunStage(FrameStage stage) {
  for (auto& handler : stage_handlers_[static_cast<int>(stage)]) {
    try {
      handler();
    } catch (const std::exception& e) {
      log::Error("frame stage {} failed: {}", static_cast<int>(stage), e.what());
    }
  }
}

void World::SetFocus(bool focused) {
  // Walks a copy, since a callback may create, destroy or reparent a root and so change roots_.
  for (const auto& object : std::vector<Object*>(roots_)) {
    for (auto* c : object->GetComponentsInChildren<Component>()) {
      Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
  }
  if (!focused) FlushStores();  // a phone may end a game in the background without a word
}

void World::FlushStores() {
  settings_.Flush();
  plain_settings_.Flush();
}

void World::RequestQuit() {
  if (quit_requested_) return;
  // Set before the handlers run, so a handler that asks to quit again returns at once.
  quit_requested_ = true;
  RunStage(FrameStage::kQuit);
  FlushStores();
}

void World::RunFrame(float delta_seconds) {
  // A long frame is capped for game time but not for real time: with 0.5 s passed, a maximum of
  // 0.1 and a scale of 0.5, deltaTime is 0.05 while realtimeSinceStartup grows by 0.5.
  time_.unscaledDeltaTime = std::min(delta_seconds, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.realtimeSinceStartup += delta_seconds;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;

  dispatcher_.RunPending();
  RunStage(FrameStage::kBegin);
  RunStarts();
  RunFixedSteps();
  RunStage(FrameStage::kPointerEvents);
  RunPhase<&Component::Update>(updates_, "Update");
  routines_.ResumeFrameWaiters();
  timed_calls_.Run(time_.time);
  RunPhase<&Component::LateUpdate>(late_updates_, "LateUpdate");
  RunStage(FrameStage::kDraw);
  routines_.ResumeEndOfFrameWaiters();
  DestroyPending();
  RunStage(FrameStage::kNetworkSend);
  SwitchScene();
  settings_.Tick();
  plain_settings_.Tick();
}

void World::RunStarts() {
  // Starts may create components whose starts then run in the same pass.
  while (!pending_starts_.empty()) {
    std::vector<Handle<Component>> starting = std::exchange(pending_starts_, {});
    std::stable_sort(starting.begin(), starting.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
      return RunsBefore(a.get(), b.get());
    });
    for (const Handle<Component>& handle : starting) {
      Component* c = handle.get();
      if (!c) continue;
      // Cleared before the checks, so a component skipped here can be queued again by its next
      // Enable.
      c->start_queued_ = false;
      if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;  // starts when next enabled
      c->started_ = true;
      Guarded(*c, "Start", [&] { c->Start(); });
      // Start may have destroyed the component; listing it now would leave the phases pointing at
      // memory about to be freed.
      if (!lives::Alive(c->life_)) continue;
      if (c->callbacks_ & callbacks::kFixedUpdate) fixed_updates_.Insert(*c, c->order_, c->creation_);
      if (c->callbacks_ & callbacks::kUpdate) updates_.Insert(*c, c->order_, c->creation_);
      if (c->callbacks_ & callbacks::kLateUpdate) late_updates_.Insert(*c, c->order_, c->creation_);
    }
  }
}

void World::RunFixedSteps() {
  fixed_accumulator_ += time_.deltaTime;
  const float frame_delta = time_.deltaTime;
  time_.inFixedStep = true;
  time_.deltaTime = time_.fixedDeltaTime;
  // With 0.05 s accumulated and a fixed step of 0.02, two steps run and 0.01 stays for the next
  // frame.
  while (fixed_accumulator_ + kStepTolerance >= time_.fixedDeltaTime) {
    fixed_accumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    RunPhase<&Component::FixedUpdate>(fixed_updates_, "FixedUpdate");
    physics_->Step(time_.fixedDeltaTime);
    physics_->DispatchEvents();
    routines_.ResumeFixedStepWaiters();
  }
  // The tolerance can let a step run up to 1e-6 s early, which leaves the sum just below zero.
  fixed_accumulator_ = std::max(0.0, fixed_accumulator_);
  time_.inFixedStep = false;
  time_.deltaTime = frame_delta;
}

template <void (Component::*callback)()>
void World::RunPhase(const PhaseList& list, const char* name) {
  list.ForEach([&](Component& c) {
    // Live means woken, enabled and in an active object: Settle keeps it so.
    if (c.live_) Guarded(c, name, [&] { (c.*callback)(); });
  });
}

}  // namespace platform
