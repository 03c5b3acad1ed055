#pragma once
// Switches the main camera's costlier picture effects with the graphics quality: on at level 3 and above,
// off below, checked every frame so that a change in the settings takes effect at once.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class EffectController : public platform::Component {
 public:
  static constexpr int kLowestQualityWithEffects = 3;

  // Each may be missing; a scene carries those it has.
  platform::Handle<platform::Component> reflection;  // the real-time reflection (Generate2DReflection)
  platform::Handle<platform::Component> motionBlur;  // MotionBlurEdge
  platform::Handle<platform::Component> glow;
  platform::Handle<platform::Component> colorCorrection;

  void Update() override;
};

}  // namespace talvyn
