#pragma once
// A helicopter that lifts off once a mission has been under way for a while: it watches the mission's clock and,
// past ten seconds, climbs straight up.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class MissionMeasure;

class Heli_flyout : public platform::Component {
 public:
  static constexpr float kLiftOffAfter = 10;  // s on the mission clock
  static constexpr float kClimbRate = 0.3f;   // m/s, straight up

  void Start() override;
  void Update() override;

 private:
  platform::Handle<MissionMeasure> measure_;
};

}  // namespace talvyn
