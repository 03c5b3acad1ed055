#include "world/night/light_stamps.h"

#include <algorithm>
#include <cmath>

#include "platform/math/rounding.h"

namespace talvyn::night {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// Brings a texel coordinate that fell off one edge back in from the other, once.
float WrapOnce(float texel) {
  if (texel < 0) return texel + kLightmapSize;
  if (texel >= kLightmapSize) return texel - kLightmapSize;
  return texel;
}

// The fractional part, below 1 even where a point a hair below a whole number would round up to it.
float Fraction(float t) {
  const float f = t - std::floor(t);
  return f < 1 ? f : 0;
}

bool OnMap(float texel) { return texel >= 0 && texel < kLightmapSize; }

// Copies the stamp turned about (cx, cy) by `degrees`, each output texel taking the source that `pick` gives.
template <class Pick>
std::shared_ptr<platform::Texture> Turned(const platform::Texture& stamp, float degrees, float cx, float cy,
                                          Pick pick) {
  const float s = std::sin(degrees * kRadiansPerDegree), k = std::cos(degrees * kRadiansPerDegree);
  const int w = stamp.width(), h = stamp.height();
  auto turned = std::make_shared<platform::Texture>(w, h, stamp.options());
  turned->SetName(stamp.name());
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      const int column = pick(cx + k * (j - cx) + s * (i - cy));
      const int row = pick(cy + k * (i - cy) - s * (j - cx));
      const bool inside = column >= 0 && column < w && row >= 0 && row < h;
      turned->SetPixel32(j, i, inside ? stamp.GetPixel32(column, row) : platform::Color32{0, 0, 0, 0});
    }
  }
  return turned;
}

}  // namespace

bool Shines(LightSourceMode mode, bool night) {
  switch (mode) {
    case LightSourceMode::on:
      return true;
    case LightSourceMode::off:
      return false;
    case LightSourceMode::night_only:
      return night;
    case LightSourceMode::day_only:
      break;
  }
  return !night;
}

glm::vec2 MapPoint(glm::vec3 world, float scale) { return {Fraction(world.x * scale), Fraction(world.z * scale)}; }

void StampTexels(const platform::Texture& stamp, glm::vec2 at, float strength, LightSourceMode mode,
                 std::vector<NewPixelInfo>& out) {
  const int w = stamp.width(), h = stamp.height();
  for (int i = 0; i < w; ++i) {
    for (int j = 0; j < h; ++j) {
      const float x = WrapOnce(at.x * kLightmapSize + (i - w * 0.5f + kStampShiftX));
      const float y = WrapOnce(at.y * kLightmapSize + (j - h * 0.5f));
      if (!OnMap(x) || !OnMap(y)) continue;
      platform::Color c = stamp.GetPixel(i, j);
      c.a *= strength;
      out.push_back({x, y, c, mode});
    }
  }
}

LightAccumulator::LightAccumulator(int size) : size_(size) {}

void LightAccumulator::Add(const NewPixelInfo& texel) {
  const int column = platform::RoundToInt(texel.x), row = platform::RoundToInt(texel.y);
  if (column < 0 || column >= size_ || row < 0 || row >= size_) return;
  const float a = texel.color.a;
  terms_.push_back({row * size_ + column, {texel.color.r * a, texel.color.g * a, texel.color.b * a, a * a}});
}

void LightAccumulator::WriteInto(platform::Texture& target) {
  std::span<platform::Color32> pixels = target.pixels();
  std::fill(pixels.begin(), pixels.end(), platform::Color32{0, 0, 0, 0});
  const bool fits = target.width() == size_ && target.height() == size_;
  std::stable_sort(terms_.begin(), terms_.end(), [](const Term& x, const Term& y) { return x.texel < y.texel; });
  for (std::size_t first = 0; first < terms_.size();) {
    platform::Color sum = platform::kClear;
    std::size_t last = first;
    for (; last < terms_.size() && terms_[last].texel == terms_[first].texel; ++last) sum = sum + terms_[last].light;
    if (fits) pixels[static_cast<std::size_t>(terms_[first].texel)] = platform::ToColor32(sum);
    first = last;
  }
  terms_.clear();
  target.Apply();
}

std::shared_ptr<platform::Texture> RoundStamp(float radius, platform::Color colour, float texel) {
  // An even size: a light standing on a texel's edge (as one at a whole metre often does) then stamps whole
  // texels, where an odd one would land on halves, whose rounding to even leaves every other row empty.
  int size = std::max(2, static_cast<int>(std::ceil(2 * radius / texel)) + 1);
  size += size % 2;
  auto stamp = std::make_shared<platform::Texture>(size, size, platform::TextureOptions{.mipmaps = false});
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      // A stamp texel's middle lands (k + 0.5 - size / 2) texels from its light.
      const glm::vec2 off{(x + 0.5f - 0.5f * size) * texel, (y + 0.5f - 0.5f * size) * texel};
      const float t = std::clamp(1 - glm::dot(off, off) / (radius * radius), 0.0f, 1.0f);
      stamp->SetPixel(x, y, {colour.r, colour.g, colour.b, t * t});
    }
  }
  return stamp;
}

std::shared_ptr<platform::Texture> TurnedStamp(const platform::Texture& stamp, float degrees) {
  const float cx = static_cast<float>(stamp.width() / 2), cy = static_cast<float>(stamp.height() / 2);
  return Turned(stamp, degrees, cx, cy, [](float source) { return static_cast<int>(source); });
}

std::shared_ptr<platform::Texture> TurnedStampRounded(const platform::Texture& stamp, float degrees) {
  return Turned(stamp, degrees, 0.5f * stamp.width(), 0.5f * stamp.height(),
                [](float source) { return platform::RoundToInt(source); });
}

}  // namespace talvyn::night
