#include "content/backgrounds/background_pictures.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/kit/mesh/upload.h"
#include "content/kit/picture/ground_textures.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/tiling_noise.h"
#include "platform/log/log.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr int kSize = 256;  // px a side

// Every pixel from `colour(u, v)` with u, v in 0..1 across the picture.
kit::Picture Painted(const std::function<Color(float, float)>& colour) {
  kit::Picture picture(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      picture.At(x, y) = platform::ToColor32(colour((x + 0.5f) / kSize, (y + 0.5f) / kSize));
    }
  }
  return picture;
}

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

// Two by two tiles of sealed concrete with thin dark joints; each tile a touch lighter or darker.
kit::Picture WorkshopFloor() {
  const kit::TilingNoise noise(7);
  const Color base{0.46f, 0.48f, 0.5f, 1};
  return Painted([&](float u, float v) {
    constexpr int kTiles = 2;
    const float tu = u * kTiles, tv = v * kTiles;
    const float joint =
        std::min(std::min(tu - std::floor(tu), std::ceil(tu) - tu), std::min(tv - std::floor(tv), std::ceil(tv) - tv));
    const float tile_tone = 0.94f + 0.1f * noise.Value(std::floor(tu) + 0.5f, std::floor(tv) + 0.5f, kTiles);
    const float grain = 0.92f + 0.16f * noise.Fractal(u * 16, v * 16, 16, 4);
    Color c = Shade(base, tile_tone * grain);
    if (joint < 0.006f) c = Shade(c, 0.55f);
    return c;
  });
}

// Small square setts in a warm light stone, laid in rows that shift by half a sett.
kit::Picture Paving() {
  const kit::TilingNoise noise(11);
  const Color stone{0.78f, 0.74f, 0.66f, 1};
  return Painted([&](float u, float v) {
    constexpr int kRows = 8;
    const float row = std::floor(v * kRows);
    const float su = u * kRows + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f);
    const float fu = su - std::floor(su), fv = v * kRows - row;
    const float edge = std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv));
    const float tone = 0.88f + 0.18f * noise.Value(std::floor(su) + 0.5f, row + 0.5f, kRows);
    Color c = Shade(stone, tone * (0.95f + 0.1f * noise.Fractal(u * 32, v * 32, 32, 3)));
    if (edge < 0.05f) c = Shade(c, 0.62f + 0.3f * edge / 0.05f);
    return c;
  });
}

// Fine pale sand with soft ripples left by the wind.
kit::Picture Sand() {
  const kit::TilingNoise noise(13);
  const Color sand{0.88f, 0.78f, 0.58f, 1};
  return Painted([&](float u, float v) {
    const float ripple = 0.5f + 0.5f * std::sin((v * 12 + 0.6f * noise.Fractal(u * 4, v * 4, 4, 2)) * 6.2832f);
    const float grain = noise.Fractal(u * 64, v * 64, 64, 2);
    return Shade(sand, 0.93f + 0.035f * ripple + 0.12f * (grain - 0.5f));
  });
}

// A cast concrete pad in bays with joints, scuffed by sliding tyres.
kit::Picture Concrete() {
  const kit::TilingNoise noise(17);
  const Color slab{0.56f, 0.56f, 0.55f, 1};
  return Painted([&](float u, float v) {
    const float joint = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
    float k = 0.9f + 0.16f * noise.Fractal(u * 8, v * 8, 8, 5);
    // Arcs of rubber: rings round two centres, broken up by noise.
    for (glm::vec2 centre : {glm::vec2(0.3f, 0.4f), glm::vec2(0.8f, 0.75f)}) {
      const float r = glm::length(glm::vec2(u, v) - centre);
      const float band = std::abs(std::sin(r * 38.0f));
      const float fade = std::clamp(noise.Fractal(u * 6, v * 6, 6, 3) * 2 - 0.6f, 0.0f, 1.0f);
      if (band > 0.85f && r < 0.45f) k *= 1 - 0.45f * fade * (band - 0.85f) / 0.15f;
    }
    Color c = Shade(slab, k);
    if (joint < 0.004f) c = Shade(c, 0.5f);
    return c;
  });
}

// Smooth, well-kept asphalt: a fine even grain over broad, faint patches.
kit::Picture Paddock() {
  const kit::TilingNoise noise(19);
  const Color tarmac{0.25f, 0.25f, 0.27f, 1};
  return Painted([&](float u, float v) {
    const float grain = noise.Fractal(u * 64, v * 64, 64, 2);
    const float patch = noise.Fractal(u * 4, v * 4, 4, 3);
    return Shade(tarmac, 0.9f + 0.12f * grain + 0.1f * patch);
  });
}

kit::Picture Make(std::string_view name) {
  if (name == "workshop_floor") return WorkshopFloor();
  if (name == "paving") return Paving();
  if (name == "sand") return Sand();
  if (name == "concrete") return Concrete();
  if (name == "paddock") return Paddock();
  if (name == "grass") return kit::Grass({.size = kSize, .seed = 21});
  if (name == "asphalt") return kit::Asphalt({.size = kSize, .seed = 23});
  platform::log::Error("backgrounds: no picture \"{}\"", name);
  return kit::Picture(1, 1, {255, 255, 255, 255});
}

}  // namespace

std::shared_ptr<platform::Texture> BackgroundPicture(platform::World& world, std::string_view name) {
  const std::string path = "Backgrounds/Textures/" + std::string(name);
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(path)) {
    resources.AddAsset<platform::Texture>(path, [name = std::string(name)] { return kit::ToTexture(Make(name)); });
  }
  return resources.Load<platform::Texture>(path);
}

}  // namespace talvyn::content::backgrounds
