#pragma once
// Cows in a pasture and the triggers that play a sound as the player passes. A cow that a car runs into drops
// dead with a last moo; the herd lows at a passing car, but not once one of them lies dead.

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Collider;
}

namespace talvyn {

// A sound that plays as something enters the trigger, at most once every 10 s and never over itself.
class SoundTrigger : public platform::Component {
 public:
  static constexpr double kQuietTime = 10;  // s on the level clock between two plays

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

 protected:
  // Whether the sound may play now; plays it and remembers when if so.
  bool PlayIfQuiet();
  virtual bool MayPlay() const { return true; }

  double last_play_time = 0;  // s, level clock
};

class Cow : public platform::Component {
 public:
  static constexpr const char* kDeathClip = "death";
  static constexpr float kDeathFade = 0.2f;  // s

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

  std::string defaultAnimation = "graze";
  bool live = true;
};

class Cows : public SoundTrigger {
 public:
  std::vector<platform::Handle<Cow>> cows;

 protected:
  bool MayPlay() const override;
};

}  // namespace talvyn
