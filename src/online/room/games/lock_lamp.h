#pragma once
// The lamp on a lock's post: green while the lock's first door stands open or is opening, red otherwise, so a
// driver sees from afar whether the way is free.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
}

namespace talvyn {

class Door;

class LockLamp : public platform::Component {
 public:
  void Update() override;

  // --- Set by the template ---
  platform::Handle<Door> door;
  platform::Handle<platform::Object> openLight, closedLight;
};

}  // namespace talvyn
