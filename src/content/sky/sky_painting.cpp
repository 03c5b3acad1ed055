#include "content/sky/sky_painting.h"

#include <cmath>
#include <numbers>

#include "content/sky/sky_dome.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace talvyn::content {

namespace {

using platform::Color;

constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr float kHorizonBand = 0.07f;   // sine of the elevation where the fog colour has given way to the sky
constexpr float kCloudHeight = 2.2f;    // scale of the cloud layer seen overhead: larger, smaller clouds
constexpr float kCloudHaze = 0.08f;     // keeps far clouds from stretching without end at the horizon
constexpr float kStarsPerNight = 2600;  // stars on the upper half of a clear night's dome

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

Color Mix(const Color& a, const Color& b, float t) { return platform::Lerp(a, b, t); }

Color Opaque(Color c) {
  c.a = 1;
  return c;
}

}  // namespace

SkyPainter::SkyPainter(const SkyLook& look)
    : look_(look),
      sun_(DomeDirection(look.sunUv)),
      disc_cos_(std::cos(look.sunSize * 0.5f * kDegrees)),
      offset_(static_cast<float>(look.seed % 97) * 13.1f, static_cast<float>(look.seed % 89) * 7.3f) {}

float SkyPainter::CloudNoise(glm::vec2 at, int octaves) const {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += platform::PerlinNoise(at.x, at.y) * weight;
    total += weight;
    weight *= 0.5f;
    at = at * 2.03f + glm::vec2(17.3f, 5.1f);
  }
  return sum / total;
}

glm::vec2 SkyPainter::CloudPlane(glm::vec3 d) const {
  return glm::vec2(d.x, d.z) / (d.y + kCloudHaze) * kCloudHeight + offset_;
}

float SkyPainter::Cloud(glm::vec3 d) const {
  if (look_.clouds <= 0 || d.y <= 0) return 0;
  const float n = CloudNoise(CloudPlane(d), 5);
  const float threshold = 0.66f - look_.clouds * 0.36f;
  return Smooth(threshold, threshold + 0.14f, n) * Smooth(0.0f, 0.14f, d.y);
}

Color SkyPainter::At(glm::vec3 direction, bool sharp) const {
  const glm::vec3 d = glm::normalize(direction);
  const float up = std::max(d.y, 0.0f);
  // The gradient, rising out of the fog's colour at the horizon.
  const Color gradient = Mix(look_.horizon, look_.zenith, std::pow(up, 0.55f));
  Color sky = Mix(look_.fog, gradient, Smooth(0.0f, kHorizonBand, d.y));

  // The halo round the sun, and the warmth of the horizon on the sun's side while it stands low.
  const float toward = std::max(glm::dot(d, sun_), 0.0f);
  const glm::vec2 flat_d = glm::normalize(glm::vec2(d.x, d.z) + 1e-6f);
  const glm::vec2 flat_sun = glm::normalize(glm::vec2(sun_.x, sun_.z) + 1e-6f);
  const float side = std::max(glm::dot(flat_d, flat_sun), 0.0f);
  const float low_sun = 1 - Smooth(0.05f, 0.5f, sun_.y);
  const float halo = 0.55f * std::pow(toward, 5.0f) + 0.45f * std::pow(toward, sharp ? 48.0f : 12.0f);
  const float warmth = low_sun * side * side * std::exp(-up * 5) * 0.6f;
  sky = sky + look_.glow * (look_.glowStrength * (halo + warmth));

  if (sharp) {
    const float disc = Smooth(disc_cos_ - 0.00012f, disc_cos_ + 0.00004f, glm::dot(d, sun_));
    if (disc > 0) {
      Color face = look_.sunColor;
      if (look_.moon) {  // the moon's darker seas
        const glm::vec3 on = (d - sun_) / std::max(1 - disc_cos_, 1e-5f) * 0.02f;
        face = face * (0.78f + 0.22f * platform::PerlinNoise(on.x * 9 + 3, on.y * 9 + on.z * 9 + 7));
      }
      sky = Mix(sky, face, disc);
    }
  }

  const float cover = look_.clouds > 0 && d.y > 0 ? (sharp ? Cloud(d) : look_.clouds * Smooth(0.0f, 0.2f, d.y) * 0.7f)
                                                  : 0;
  if (cover > 0) {
    // Lit where the cloud thins towards the sun, shaded where it thickens.
    const glm::vec2 at = CloudPlane(d);
    const glm::vec2 sunward = glm::normalize(glm::vec2(sun_.x, sun_.z) + 1e-6f) * 0.35f;
    const float lit = sharp ? std::clamp(0.6f + (CloudNoise(at, 3) - CloudNoise(at + sunward, 3)) * 4, 0.0f, 1.0f)
                            : 0.6f;
    Color cloud = Mix(look_.cloudShade, look_.cloudLit, lit);
    cloud = cloud + look_.glow * (look_.glowStrength * 0.5f * std::pow(toward, 6.0f));
    cloud = Mix(cloud, look_.fog, (1 - Smooth(0.0f, 0.3f, d.y)) * 0.55f);
    sky = Mix(sky, cloud, cover * 0.95f);
  }
  return Opaque(sky);
}

kit::Picture PaintDome(const SkyLook& look, int width, int height) {
  const SkyPainter painter(look);
  kit::Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::vec2 uv{(x + 0.5f) / width, (y + 0.5f) / height};
      picture.At(x, y) = platform::ToColor32(painter.At(DomeDirection(uv)));
    }
  }
  if (look.stars <= 0) return picture;
  // Stars: single points spread over the upper sky, dimmer towards the horizon and hidden by clouds.
  platform::Random random(static_cast<std::uint64_t>(look.seed));
  const int stars = static_cast<int>(kStarsPerNight * look.stars);
  for (int i = 0; i < stars; ++i) {
    glm::vec3 d = random.OnUnitSphere();
    d.y = std::abs(d.y);
    const float brightness = std::pow(random.Value(), 3.0f) * 0.9f + 0.1f;
    const float seen = brightness * Smooth(0.03f, 0.3f, d.y) * (1 - painter.Cloud(d));
    if (seen < 0.02f) continue;
    const glm::vec2 uv = DomeUv(d);
    const int x = std::min(static_cast<int>(uv.x * width), width - 1), y = std::min(static_cast<int>(uv.y * height), height - 1);
    const Color tint = Mix(Color{0.8f, 0.86f, 1, 1}, Color{1, 0.92f, 0.8f, 1}, random.Value());
    platform::Color32& pixel = picture.At(x, y);
    pixel = platform::ToColor32(Opaque(platform::ToColor(pixel) + tint * seen));
  }
  return picture;
}

Color GroundBelowSky(const Color& fog) { return Opaque(fog * Color{0.45f, 0.45f, 0.42f, 1}); }

std::shared_ptr<platform::Texture> PaintCubemap(const SkyLook& look, bool matte) {
  const SkyPainter painter(look);
  const int size = matte ? kMatteCubeSize : kCubeSize;
  auto cube = std::make_shared<platform::Texture>(size, size, platform::TextureOptions{.cube = true});
  const Color ground = GroundBelowSky(look.fog);
  for (int f = 0; f < platform::kCubeFaces; ++f) {
    const auto face = static_cast<platform::CubeFace>(f);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const glm::vec3 d = glm::normalize(platform::CubeDirection(face, (x + 0.5f) / size, (y + 0.5f) / size));
        Color c = painter.At(d, !matte);
        if (d.y < 0) c = Mix(c, ground, Smooth(0.0f, 0.25f, -d.y));
        cube->SetPixel(face, x, y, Opaque(c));
      }
    }
  }
  cube->Apply();
  return cube;
}

}  // namespace talvyn::content
