#pragma once
// A developer switch for one part of a car: each change of `install` fits or removes that part once, as the
// player's own change, on the car of the scene object "Upgradable".

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class UpgradeDebug : public platform::Component {
 public:
  platform::Handle<platform::Object> upgrade;  // a part object of the car
  bool install = false;
  bool last_install = false;

  void Update() override;
};

}  // namespace talvyn
