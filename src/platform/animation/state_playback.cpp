/*
 * Moves the playing state's time on, runs the cross-fade and takes transitions. Advance steps the
 * times first, asks FirstToFire for a transition and hands it to CrossFade, which falls back to
 * Play for a fade of no length. A fade runs exactly while the previous state is filled in.
 */
#include "platform/animation/state_playback.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Both times start equal, so a jump counts as no movement: offset 0.25 in a 2 s clip gives 0.5 s
// for both.
PlayingState StartOf(const AnimatorController& controller, int state, float normalized_time) {
  float time = normalized_time * controller.state(state).length();
  return {state, time, time};
}

void Step(const AnimatorController& controller, PlayingState& playing, float seconds) {
  playing.lastTime = playing.time;
  if (playing.state >= 0) playing.time += seconds * controller.state(playing.state).speed;
}

}  // namespace

void StatePlayback::Reset(const AnimatorController& controller) {
  current_ = controller.states().empty() ? PlayingState{} : StartOf(controller, 0, 0);
  previous_.reset();
}

void StatePlayback::Play(const AnimatorController& controller, int state, std::optional<float> normalized_time) {
  if (state == current_.state && !normalized_time) return;
  current_ = StartOf(controller, state, normalized_time.value_or(0));
  previous_.reset();
}

void StatePlayback::CrossFade(const AnimatorController& controller, int state, float seconds, float normalized_offset) {
  if (state == current_.state) return;
  // Past this line the duration is above zero, which weight() needs for its division.
  if (seconds <= 0 || current_.state < 0) return Play(controller, state, normalized_offset);
  previous_ = previous_ ? PlayingState{} : current_;  // a fade cut short leaves a pose held still
  current_ = StartOf(controller, state, normalized_offset);
  fade_elapsed_ = 0;
  fade_duration_ = seconds;
  ++fades_begun_;
}

float StatePlayback::weight() const {
  return previous_ ? std::clamp(fade_elapsed_ / fade_duration_, 0.0f, 1.0f) : 1.0f;
}

float StatePlayback::NormalizedTime(const AnimatorController& controller) const {
  // Time is not wrapped, so a looping state passes 1: 5 s into a 2 s clip gives 2.5.
  return current_.state < 0 ? 0.0f : current_.time / controller.state(current_.state).length();
}

bool StatePlayback::MayFire(const AnimatorController& controller, const AnimatorParameters& parameters,
                            const Transition& transition) const {
  if (transition.exitTime) {
    float exit = *transition.exitTime;
    float now = NormalizedTime(controller);
    bool looping = controller.state(current_.state).clip && controller.state(current_.state).clip->loop();
    // With exit 0.75, a looping state at 2.5 counts as 0.5 and waits; at 2.8 it counts as 0.8 and
    // may fire. An exit of 1 or more is measured on the whole count, so 2 means after two cycles.
    float reached = looping && exit < 1 ? now - std::floor(now) : now;
    if (reached < exit) return false;
  }
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const Condition& c) { return parameters.Holds(c); });
}

const Transition* StatePlayback::FirstToFire(const AnimatorController& controller,
                                             const AnimatorParameters& parameters) const {
  for (const Transition& t : controller.anyStateTransitions()) {
    // Passing over the state already playing lets its own transitions be reached while the
    // condition goes on holding.
    if (t.destination != current_.state && MayFire(controller, parameters, t)) return &t;
  }
  for (const Transition& t : controller.state(current_.state).transitions) {
    if (MayFire(controller, parameters, t)) return &t;
  }
  return nullptr;
}

void StatePlayback::Advance(const AnimatorController& controller, AnimatorParameters& parameters, float seconds) {
  if (current_.state < 0) return;
  Step(controller, current_, seconds);
  if (previous_) {
    Step(controller, *previous_, seconds);
    fade_elapsed_ += seconds;
    // Ended before transitions are tried, so one taken now fades from the moving state, not from a
    // held pose.
    if (fade_elapsed_ >= fade_duration_) previous_.reset();
  }
  const Transition* fire = FirstToFire(controller, parameters);
  if (!fire) return;
  parameters.ConsumeTriggers(controller, *fire);
  int destination = fire->destination;
  // CrossFade ignores the state already playing, so the restart is done here.
  if (destination == current_.state) {  // a state's own transition back to itself starts it over
    current_ = StartOf(controller, destination, fire->offset);
    previous_.reset();
    return;
  }
  CrossFade(controller, destination, fire->duration, fire->offset);
}

}  // namespace platform
