#pragma once
// Street lamps and lit houses that come on one by one after dark: each looks at the sky only once every 201
// to 400 frames, at its own random moment, so that a street does not light up in a single frame. And a
// surface that shines whatever the hour.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace talvyn {

class Sky;

// The shared clockwork: a frame counter that checks the sky's flag when it passes the lamp's own interval.
class StaggeredNightSwitch : public platform::Component {
 public:
  static constexpr int kShortestInterval = 200;  // frames; a random 0..199 more is added per lamp
  static constexpr int kIntervalSpread = 200;

  void Start() override;
  void Update() override;

  int frameCounter() const { return counter_; }
  int checkInterval() const { return interval_; }

 protected:
  virtual void Apply(bool night) = 0;

 private:
  platform::Handle<Sky> sky_;
  bool night_ = false;  // the flag last applied
  int counter_ = 0;
  int interval_ = kShortestInterval;
};

// Sets "_EmissionLM" of its renderer's own material: `NightValue` at night, 0 by day.
class Illumination : public StaggeredNightSwitch {
 public:
  float NightValue = 2;

 protected:
  void Apply(bool night) override;
};

// A lamp post: its lights (glow, pool, light) are active exactly at night.
class nstolb : public StaggeredNightSwitch {
 public:
  std::vector<platform::Handle<platform::Object>> lights;

 protected:
  void Apply(bool night) override;
};

// Gives its renderer's own material a strong glow once, for surfaces that are always lit.
class ForceIllumination : public platform::Component {
 public:
  static constexpr float kGlow = 4;  // "_EmissionLM"

  void Start() override;
};

}  // namespace talvyn
