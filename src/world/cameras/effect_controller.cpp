/*
 * Each frame one on/off answer, taken from the quality level, goes to whichever effect handles
 * resolve; with no level found, the effects keep their state.
 */
#include "world/cameras/effect_controller.h"

#include "core/graphics/quality_level.h"

namespace talvyn {

void EffectController::Update() {
  const QualityLevel* quality = FindQualityLevel(world());
  if (!quality) return;  // no renderer to draw them
  const bool on = quality->CurrentQualityLevel() >= kLowestQualityWithEffects;
  for (const auto* effect : {&reflection, &motionBlur, &glow, &colorCorrection}) {
    if (platform::Component* component = effect->get()) component->SetEnabled(on);
  }
}

}  // namespace talvyn
