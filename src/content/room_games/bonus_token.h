#pragma once
// How a room's bonus pickup catches the eye: its star turns and rises and falls a little over its place.

#include "platform/scene/component.h"

namespace talvyn::content::room_games {

class BonusTokenSpin : public platform::Component {
 public:
  float degreesPerSecond = 90;
  float bob = 0.15f;       // m up and down
  float bobPeriod = 2.4f;  // s
  float height = 1.4f;     // m over the place

  void Update() override;
};

}  // namespace talvyn::content::room_games
