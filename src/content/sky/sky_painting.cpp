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
constexpr float kHorizonBand = 0.07f;  // sine of the elevation where the fog colour has given way to the sky
constexpr float kCloudHeight = 2.2f;   // scale of the cloud layer seen overhead: larger, smaller clouds
constexpr float kCloudHaze = 0.08f;    // keeps far clouds from stretching without end at the horizon
constexpr float kStarsPerNight = 2600;
constexpr int kNoisePeriod = 256;  // units of the cloud layer before its pattern would repeat, far out of sight  //
                                   // stars on the upper half of a clear night's dome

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
      offset_(64, 64),
      noise_(static_cast<std::uint64_t>(look.seed)) {}

glm::vec2 SkyPainter::CloudNoise(glm::vec2 at) const {
  constexpr int kOctaves = 4, kCoarse = 3;
  float sum = 0, weight = 1, total = 0;
  glm::vec2 coarse{0};
  for (int i = 0; i < kOctaves; ++i) {
    sum += noise_.Perlin(at.x, at.y, kNoisePeriod) * weight;
    total += weight;
    if (i + 1 == kCoarse) coarse = {sum, total};
    weight *= 0.5f;
    at = at * 2.03f + glm::vec2(17.3f, 5.1f);
  }
  return {sum / total, coarse.x / coarse.y};
}

glm::vec2 SkyPainter::CloudPlane(glm::vec3 d) const {
  return glm::vec2(d.x, d.z) / (d.y + kCloudHaze) * kCloudHeight + offset_;
}

SkyPainter::CloudAt SkyPainter::Clouds(glm::vec3 direction) const {
  const glm::vec3 d = glm::normalize(direction);
  if (look_.clouds <= 0 || d.y <= 0) return {};
  const glm::vec2 at = CloudPlane(d);
  const glm::vec2 here = CloudNoise(at);
  const float threshold = 0.66f - look_.clouds * 0.36f;
  // Lit where the cloud thins towards the sun, shaded where it thickens.
  const glm::vec2 sunward = glm::normalize(glm::vec2(sun_.x, sun_.z) + 1e-6f) * 0.35f;
  const float lit = std::clamp(0.6f + (here.y - CloudNoise(at + sunward).y) * 4, 0.0f, 1.0f);
  return {Smooth(threshold, threshold + 0.14f, here.x) * Smooth(0.0f, 0.14f, d.y), lit};
}

Color SkyPainter::At(glm::vec3 direction, bool sharp) const {
  const glm::vec3 d = glm::normalize(direction);
  const CloudAt soft{look_.clouds * Smooth(0.0f, 0.2f, d.y) * 0.7f, 0.6f};
  return At(d, sharp ? Clouds(d) : soft, sharp, true);
}

Color SkyPainter::At(glm::vec3 direction, CloudAt clouds, bool sharp, bool disc_too) const {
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
  // Powers of `toward` as exponentials of its logarithm: one logarithm for the whole halo.
  const float log_toward = std::log(std::max(toward, 1e-6f));
  auto power = [&](float n) { return std::exp(n * log_toward); };
  const float halo = 0.55f * power(5) + 0.45f * power(sharp ? 48 : 12) + (sharp ? 0.8f * power(900) : 0);
  const float warmth = low_sun * side * side * std::exp(-up * 5) * 0.6f;
  // Kept off the sky below the horizon, where the fogged ground meets it in the fog's own colour. The glow
  // tints the sky towards its own colour: added to a blue, a warm light would turn it green.
  const float above = Smooth(-0.02f, 0.05f, d.y);
  sky = Mix(sky, look_.glow, std::min(look_.glowStrength * (halo + warmth) * above, 1.0f));

  if (sharp && disc_too) {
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

  const float cover = clouds.cover;
  if (cover > 0) {
    Color cloud = Mix(look_.cloudShade, look_.cloudLit, clouds.lit);
    cloud = cloud + look_.glow * (look_.glowStrength * 0.5f * power(6));
    cloud = Mix(cloud, look_.fog, (1 - Smooth(0.0f, 0.3f, d.y)) * 0.55f);
    sky = Mix(sky, cloud, cover * 0.95f);
  }
  return Opaque(sky);
}

bool SkyPainter::NearDisc(glm::vec3 direction) const {
  constexpr float kMargin = 0.0005f;  // of the cosine: a few pixels round the disc
  return glm::dot(glm::normalize(direction), sun_) > disc_cos_ - kMargin;
}

kit::Picture PaintDome(const SkyLook& look, int width, int height) {
  const SkyPainter painter(look);
  // The sky on a grid of every other pixel, blended between: all of it is soft but the sun's disc, which is
  // painted at full detail where it lies, and the stars, spotted in afterwards.
  const int grid_w = width / 2 + 1, grid_h = height / 2 + 1;
  std::vector<Color> colours(static_cast<std::size_t>(grid_w * grid_h));
  for (int y = 0; y < grid_h; ++y) {
    for (int x = 0; x < grid_w; ++x) {
      const glm::vec3 d = DomeDirection({2.0f * x / width, 2.0f * y / height});
      colours[static_cast<std::size_t>(y * grid_w + x)] = painter.At(d, painter.Clouds(d), true, false);
    }
  }
  // The grid blended at a pixel's centre.
  auto blend = [&](const std::vector<Color>& field, int px, int py) {
    const float gx = (px + 0.5f) / 2, gy = (py + 0.5f) / 2;
    const int x0 = std::min(static_cast<int>(gx), grid_w - 2), y0 = std::min(static_cast<int>(gy), grid_h - 2);
    const float fx = gx - x0, fy = gy - y0;
    auto at = [&](int x, int y) { return field[static_cast<std::size_t>(y * grid_w + x)]; };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
  };
  kit::Picture picture(width, height);
  const float sun_row = DomeUv(DomeDirection(look.sunUv)).y * height;
  const float disc_rows = look.sunSize / (90 - kDomeLowest) * height + 2;  // the disc's height and a margin
  for (int y = 0; y < height; ++y) {
    const bool by_the_disc = std::abs(y + 0.5f - sun_row) < disc_rows;
    for (int x = 0; x < width; ++x) {
      Color colour = blend(colours, x, y);
      if (by_the_disc) {
        const glm::vec3 d = DomeDirection({(x + 0.5f) / width, (y + 0.5f) / height});
        if (painter.NearDisc(d)) colour = painter.At(d, painter.Clouds(d), true, true);
      }
      picture.At(x, y) = platform::ToColor32(colour);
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
    const float seen = brightness * Smooth(0.03f, 0.3f, d.y) * (1 - painter.Clouds(d).cover);
    if (seen < 0.02f) continue;
    const glm::vec2 uv = DomeUv(d);
    const int x = std::min(static_cast<int>(uv.x * width), width - 1),
              y = std::min(static_cast<int>(uv.y * height), height - 1);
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
