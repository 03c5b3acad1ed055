/*
 * Passes the sky's day or night flag on to materials and objects only when it differs from the
 * flag last applied, so a frame without a change writes nothing.
 */
#include "world/night/night_switches.h"

#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

constexpr const char* kEmission = "_EmissionLM";

}  // namespace

bool SkyReportsNight(const platform::Handle<Sky>& sky) { return sky && sky->isNight; }

platform::Handle<Sky> FindSky(const platform::Component& component) { return component.world().Find<Sky>("Sky"); }

void NightIlluminator::Start() {
  sky_ = FindSky(*this);
  // Whatever the materials came with, they end in the sky's present state.
  night_ = false;
  // Together the two checks force one write: at night this one sets the glow and the second finds
  // nothing to do, while by day this one returns and the second writes 0.
  Check();
  night_ = true;
  Check();
}

void NightIlluminator::Update() { Check(); }

void NightIlluminator::Check() {
  const bool night = SkyReportsNight(sky_);
  if (night == night_) return;
  const float emission = night ? NightEmission() : 0;
  for (const auto& material : materials) {
    if (material) material->SetFloat(kEmission, emission);
  }
  night_ = night;
}

void KorNightMeshes::Start() {
  sky_ = FindSky(*this);
  Apply(SkyReportsNight(sky_));
}

void KorNightMeshes::Update() {
  const bool night = SkyReportsNight(sky_);
  if (night != night_) Apply(night);
}

// Does not compare flags itself, so Start gets its first write whatever night_ holds.
void KorNightMeshes::Apply(bool night) {
  for (const auto& mesh : nightMeshes) platform::SetActiveIfAny(mesh, night);
  night_ = night;
}

}  // namespace talvyn
