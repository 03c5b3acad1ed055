#pragma once
// Where the world is heard from: its object's position, looking along its +z with +y up. Usually on the main
// camera. When several are enabled, the first enabled one hears; with none, the world origin does.

#include "platform/scene/component.h"

namespace platform {

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
