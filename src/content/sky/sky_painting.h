#pragma once
// Paints a sky preset by direction: the gradient from the fogged horizon to the zenith, the sun or moon with
// its halo, a layer of clouds lit from the sun's side, and stars at night. The dome picture and the two
// reflection cubemaps (sharp and matte) all come from it, so reflections show the sky above them.

#include <memory>

#include "content/kit/picture/picture.h"
#include "content/kit/picture/tiling_noise.h"
#include "content/sky/sky_looks.h"
#include "platform/render/texture.h"

namespace talvyn::content {

class SkyPainter {
 public:
  explicit SkyPainter(const SkyLook& look);

  struct CloudAt {
    float cover = 0;   // how much cloud hides the sky, 0..1
    float lit = 0.6f;  // 0 its shaded side .. 1 its lit side
  };

  // The sky seen along a direction; `sharp` false leaves out the fine detail (the matte reflections).
  platform::Color At(glm::vec3 direction, bool sharp = true) const;
  // The same with the clouds given, and with the sun's (or moon's) disc or without it.
  platform::Color At(glm::vec3 direction, CloudAt cloud, bool sharp, bool disc_too) const;
  CloudAt Clouds(glm::vec3 direction) const;
  // Whether a direction lies on the disc or just round it.
  bool NearDisc(glm::vec3 direction) const;

 private:
  // Octaves of cloud noise: the sum of all four, and of the first three alone.
  glm::vec2 CloudNoise(glm::vec2 at) const;
  glm::vec2 CloudPlane(glm::vec3 direction) const;

  SkyLook look_;
  glm::vec3 sun_;     // towards the sun (or moon)
  float disc_cos_;    // cosine of the disc's angular radius
  glm::vec2 offset_;  // keeps the cloud layer's coordinates positive
  kit::TilingNoise noise_;
};

inline constexpr int kDomeWidth = 1024, kDomeHeight = 384;  // px of a dome picture
inline constexpr int kCubeSize = 48, kMatteCubeSize = 12;   // px of a cubemap face

// What the sky's reflections show below the horizon: the ground, darker than the fog it fades into.
platform::Color GroundBelowSky(const platform::Color& fog);

kit::Picture PaintDome(const SkyLook& look, int width = kDomeWidth, int height = kDomeHeight);
std::shared_ptr<platform::Texture> PaintCubemap(const SkyLook& look, bool matte);

}  // namespace talvyn::content
