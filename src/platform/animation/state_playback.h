#pragma once
// Where an animator is in its controller's states: the state playing, the one it fades out of, and the
// transitions taken as time passes. Knows nothing of bones; the animator samples what this says is playing.

#include <optional>

#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_parameters.h"

namespace platform {

struct PlayingState {
  int state = -1;      // -1 for a pose held still (the fade that a new one cut short)
  float time = 0;      // s of play since the state began, after its speed
  float lastTime = 0;  // the same at the advance before, for root motion
};

class StatePlayback {
 public:
  // The first state, from its start, with no fade.
  void Reset(const AnimatorController& controller);
  // Jumps to `state` with no fade. Without a time, a state already playing goes on where it is and any
  // other starts from its beginning.
  void Play(const AnimatorController& controller, int state, std::optional<float> normalized_time);
  // Fades from what plays now into `state` over `seconds`, starting it at `normalized_offset`. A state
  // already playing goes on.
  void CrossFade(const AnimatorController& controller, int state, float seconds, float normalized_offset = 0);
  // Moves time on by `seconds`, ends a finished fade, then takes the first transition that may fire.
  void Advance(const AnimatorController& controller, AnimatorParameters& parameters, float seconds);

  const PlayingState& current() const { return current_; }
  // The state faded out of, while a fade runs.
  const std::optional<PlayingState>& previous() const { return previous_; }
  // The current state's share of the pose, 0..1; 1 when no fade runs.
  float weight() const;
  // Counts the fades begun, so the animator can notice one that cut another short.
  int fadesBegun() const { return fades_begun_; }
  float NormalizedTime(const AnimatorController& controller) const;

 private:
  bool MayFire(const AnimatorController& controller, const AnimatorParameters& parameters,
               const Transition& transition) const;
  const Transition* FirstToFire(const AnimatorController& controller, const AnimatorParameters& parameters) const;

  PlayingState current_;
  std::optional<PlayingState> previous_;
  float fade_elapsed_ = 0;   // s
  float fade_duration_ = 0;  // s
  int fades_begun_ = 0;
};

}  // namespace platform
