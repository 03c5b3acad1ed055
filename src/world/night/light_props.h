#pragma once
// Light props that need no sky: neon and fire that flicker in their tint, a light whose strength wavers, and
// a spinning beacon.

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

// Brightens each material's "_TintColor" by a small random amount every frame, never darker than it came.
class KorFlickering : public platform::Component {
 public:
  static constexpr float kMostAdded = 0.2f;  // per channel

  std::vector<std::shared_ptr<platform::Material>> flickeringMaterials;
  std::vector<platform::Color> defColors;  // each material's tint as it came

  void Start() override;
  void Update() override;
};

// Lets its object's light waver below its own intensity by up to `flickerIntensity`.
class LightFlicker : public platform::Component {
 public:
  bool flicker = true;
  float flickerIntensity = 0.5f;
  float baseIntensity = 0;

  void Awake() override;
  void Update() override;

 private:
  platform::Handle<platform::Light> light_;
};

// Turns its object about its own vertical axis, as a beacon on a roof does.
class Migalka : public platform::Component {
 public:
  static constexpr float kTurnRate = 300;  // degrees a second

  void Update() override;
};

}  // namespace talvyn
