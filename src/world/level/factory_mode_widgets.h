#pragma once
// Scene pieces that follow factory mode: objects absent during a mission, and the bar that shows how many
// of the fifteen missions are done.

#include "platform/scene/component.h"
#include "world/missions/stored_mission.h"

namespace platform {
class RectTransform;
}

namespace talvyn {

class HideInFactoryMode : public platform::Component {
 public:
  void Awake() override;
};

class ShowFactoryStatus : public platform::Component {
 public:
  static constexpr int kMissions = kFactoryMissionCount;

  int mission = 0;  // the stored mission number
  platform::RectTransform* image_back = nullptr;
  platform::RectTransform* image = nullptr;  // the fill
  float wb = 0;                              // the back's width

  void Start() override;
};

}  // namespace talvyn
