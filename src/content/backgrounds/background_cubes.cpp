/*
 * Paints the six faces of a reflection cubemap by asking a background's colour function what lies
 * in each texel's direction. The sharp kind asks once a texel, while the small matte kind asks
 * nine times through Averaged.
 */
#include "content/backgrounds/background_cubes.h"

#include "platform/render/texture.h"

namespace talvyn::content::backgrounds {
namespace {

constexpr float kMatteSpread = 0.35f;  // of the matte cone, in units of the direction's length
constexpr int kMatteTaps = 3;          // samples a side of the matte cone's square

platform::Color Averaged(platform::Color (*along)(glm::vec3), glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  // The helper axis switches to x when the direction is nearly vertical, since a cross product
  // with a parallel axis is zero and can't be normalised.
  const glm::vec3 side = glm::normalize(glm::cross(std::abs(d.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), d));
  const glm::vec3 up = glm::cross(d, side);
  platform::Color sum{0, 0, 0, 0};
  for (int i = 0; i < kMatteTaps; ++i) {
    for (int j = 0; j < kMatteTaps; ++j) {
      // Centres the samples on the direction: with three taps the offsets are -0.35, 0 and 0.35.
      const float a = (i - (kMatteTaps - 1) * 0.5f) * kMatteSpread, b = (j - (kMatteTaps - 1) * 0.5f) * kMatteSpread;
      sum = sum + along(d + side * a + up * b);
    }
  }
  return sum * (1.0f / (kMatteTaps * kMatteTaps));
}

}  // namespace

std::shared_ptr<platform::Texture> PaintReflection(platform::Color (*along)(glm::vec3), bool matte) {
  const int size = matte ? kMatteSize : kReflectionSize;
  platform::TextureOptions options;
  options.cube = true;
  auto cube = std::make_shared<platform::Texture>(size, size, options);
  for (int face = 0; face < platform::kCubeFaces; ++face) {
    const auto which = static_cast<platform::CubeFace>(face);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // The half-texel shift samples at texel centres: on a 12 px face, x runs from about 0.042
        // to 0.958, never onto the face's edge.
        const glm::vec3 d = platform::CubeDirection(which, (x + 0.5f) / size, (y + 0.5f) / size);
        cube->SetPixel(which, x, y, matte ? Averaged(along, d) : along(glm::normalize(d)));
      }
    }
  }
  return cube;
}

}  // namespace talvyn::content::backgrounds
