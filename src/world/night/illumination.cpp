/*
 * Drives "_EmissionLM" values and lamp objects from the sky's night flag. The base class does the
 * timing and calls Apply at the start and then only when the flag has changed; the derived classes
 * decide what switching means. ForceIllumination stands apart and sets its value once.
 */
#include "world/night/illumination.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "world/night/night_switches.h"

namespace talvyn {

namespace {

constexpr const char* kEmission = "_EmissionLM";

// The renderer's own copy of its material, so that lamps sharing one asset switch one at a time.
void SetOwnEmission(const platform::Component& component, float emission) {
  auto* renderer = component.GetComponent<platform::MeshRenderer>();
  if (!renderer || renderer->sharedMaterials().empty()) return;
  renderer->material()->SetFloat(kEmission, emission);
}

}  // namespace

void StaggeredNightSwitch::Start() {
  sky_ = FindSky(*this);
  // The upper end is excluded, giving 200 to 399.
  interval_ = kShortestInterval + world().random().Range(0, kIntervalSpread);
  night_ = SkyReportsNight(sky_);
  // Applied at once, so a level that begins at night is lit without waiting for the first check.
  Apply(night_);
}

void StaggeredNightSwitch::Update() {
  if (++counter_ <= interval_) return;
  counter_ = 0;
  const bool night = SkyReportsNight(sky_);
  if (night == night_) return;
  night_ = night;
  Apply(night);
}

void Illumination::Apply(bool night) { SetOwnEmission(*this, night ? NightValue : 0); }

void nstolb::Apply(bool night) {
  for (const auto& light : lights) platform::SetActiveIfAny(light, night);
}

void ForceIllumination::Start() { SetOwnEmission(*this, kGlow); }

}  // namespace talvyn
