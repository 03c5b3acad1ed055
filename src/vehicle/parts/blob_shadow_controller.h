#pragma once
// Keeps a car's shadow projector high above the car, looking straight down with the picture's top toward the
// car's nose, however the car pitches and rolls.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class BlobShadowController : public platform::Component {
 public:
  void Awake() override;
  void Update() override;

  static constexpr float kHeight = 8.246965f;  // m above the car's origin

  platform::Handle<platform::Transform> mTranform;  // the projector object
};

}  // namespace talvyn
