#pragma once
// Self-lit surfaces that follow the daylight: signs, screens and painted glass whose "_Emission" colour is
// worked out every frame from the sun's colour, the ambient light and the fog, so that they glow softly
// by day and dim with the evening instead of standing out of the dark.

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class Sky;

namespace night {

// Fog levels up to this count as a clear scene.
inline constexpr float kClearAir = 0.01f;

// L: the light's colour, A: the ambient light, G: the fog colour, F: the sky's fixed fog level.
platform::Color AmbientGlow(platform::Color L, platform::Color A, platform::Color G, float F);
// With `use_sky` false the fog is not looked at.
platform::Color AmbientGlowCustom(platform::Color A, float F, bool use_sky);
platform::Color AmbientGlowSimple(platform::Color L, platform::Color A);

}  // namespace night

using MaterialRefs = std::vector<std::shared_ptr<platform::Material>>;

// Follows the sun ("Sunlight"), the ambient light and the fog; idle in a scene without a sky.
class AmbientEmission : public platform::Component {
 public:
  MaterialRefs mats;
  platform::Color c;  // the glow worked out last

  void Start() override;
  void Update() override;

 private:
  platform::Handle<platform::Light> light_;
  platform::Handle<Sky> sky_;
};

// Follows the ambient light, thinned by the sky's fog where there is a sky.
class AmbientEmissionCustom : public platform::Component {
 public:
  MaterialRefs mats;
  platform::Color c;
  bool use_sky = false;

  void Start() override;
  void Update() override;

 private:
  platform::Handle<Sky> sky_;
};

// Follows the light of the object "Light" (a hall's lamp or a map's own sun) and the ambient light.
class AmbientEmissionSimple : public platform::Component {
 public:
  MaterialRefs mats;
  platform::Color c;

  void Start() override;
  void Update() override;

 private:
  platform::Handle<platform::Light> light_;
};

}  // namespace talvyn
