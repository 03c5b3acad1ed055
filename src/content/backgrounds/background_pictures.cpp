#include "content/backgrounds/background_pictures.h"

#include <cmath>
#include <functional>
#include <optional>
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

// Where (u, v) falls in `rows` rows of square setts, each row shifted half a sett from the last: the sett's
// column and row, and how near its edge the point lies (0 on it, 0.5 in the middle).
struct SettPlace {
  float column, row, edge;
};
SettPlace SettAt(float u, float v, int rows) {
  const float row = std::floor(v * static_cast<float>(rows));
  const float su = u * static_cast<float>(rows) + (static_cast<int>(row) % 2 == 0 ? 0.0f : 0.5f);
  const float fu = su - std::floor(su), fv = v * static_cast<float>(rows) - row;
  return {std::floor(su), row, std::min(std::min(fu, 1 - fu), std::min(fv, 1 - fv))};
}

// Small square setts in a warm light stone, laid in rows that shift by half a sett.
kit::Picture Paving() {
  const kit::TilingNoise noise(11);
  const Color stone{0.78f, 0.74f, 0.66f, 1};
  return Painted([&](float u, float v) {
    constexpr int kRows = 8;
    const auto [column, row, edge] = SettAt(u, v, kRows);
    const float tone = 0.88f + 0.18f * noise.Value(column + 0.5f, row + 0.5f, kRows);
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

// Dark setts of granite in a stretcher bond, a little domed, their tones a mix of grey, blue and brown.
kit::Picture Cobbles() {
  const kit::TilingNoise noise(29);
  return Painted([&](float u, float v) {
    constexpr int kRows = 12;
    const auto [column, row, edge] = SettAt(u, v, kRows);
    const float pick = noise.Value(column + 0.5f, row + 0.5f, kRows);
    const Color stone = platform::Lerp({0.33f, 0.34f, 0.38f, 1}, {0.42f, 0.37f, 0.33f, 1}, pick);
    const float dome = 0.9f + 0.16f * std::min(edge / 0.25f, 1.0f);
    Color c = Shade(stone, dome * (0.92f + 0.16f * noise.Fractal(u * 48, v * 48, 48, 3)));
    if (edge < 0.06f) c = Shade(c, 0.45f);
    return c;
  });
}

// The colour of a wall of bricks at (u, v), in `courses` courses a picture high, with pale mortar.
Color BrickAt(const kit::TilingNoise& noise, const Color& brick, float u, float v, int courses) {
  const float course = std::floor(v * courses);
  const float bricks_across = courses / 3.0f;
  const float bu = u * bricks_across + (static_cast<int>(course) % 2 == 0 ? 0.0f : 0.5f);
  const float fu = bu - std::floor(bu), fv = v * courses - course;
  if (fv < 0.14f || fu < 0.04f) return {0.78f, 0.72f, 0.66f, 1};
  const float tone = 0.86f + 0.22f * noise.Value(std::floor(bu) + 0.5f, course + 0.5f, courses);
  return Shade(brick, tone * (0.95f + 0.08f * noise.Fractal(u * 32, v * 32, 32, 2)));
}

// Red brick, for walls and towers: one picture is a block 4 m high.
kit::Picture Brick() {
  const kit::TilingNoise noise(31);
  return Painted([&](float u, float v) { return BrickAt(noise, {0.62f, 0.2f, 0.14f, 1}, u, v, 48); });
}

// A window of a facade bay at (u, v), u and v 0..1 across the bay: its frame, its panes and their glint, or
// nothing outside it. `arched` rounds its head.
std::optional<Color> WindowAt(float u, float v, bool arched) {
  constexpr float kLeft = 0.3f, kRight = 0.7f, kSill = 0.25f, kHead = 0.75f;
  const float cx = (kLeft + kRight) / 2, half = (kRight - kLeft) / 2;
  const float head = arched ? kHead - half : kHead;
  const bool in_arch = arched && v > head && glm::length(glm::vec2((u - cx) / half, (v - head) / half)) < 1;
  const bool inside = u > kLeft && u < kRight && v > kSill && (v < head || in_arch);
  const bool frame = u > kLeft - 0.04f && u < kRight + 0.04f && v > kSill - 0.04f &&
                     (v < head + 0.04f ||
                      (arched && glm::length(glm::vec2((u - cx) / (half + 0.04f), (v - head) / (half + 0.04f))) < 1));
  if (inside) {
    const bool bar = std::abs(u - cx) < 0.012f || std::abs(v - (kSill + head) / 2) < 0.012f;
    if (bar) return Color{0.85f, 0.85f, 0.82f, 1};
    const float glint = std::clamp(1.2f - (v - u) * 2.5f, 0.0f, 1.0f) * 0.18f;
    return Color{0.12f + glint, 0.16f + glint, 0.22f + glint, 1};
  }
  if (frame) return Color{0.93f, 0.92f, 0.88f, 1};
  if (u > kLeft - 0.08f && u < kRight + 0.08f && v > kSill - 0.09f && v < kSill - 0.04f)
    return Color{0.8f, 0.8f, 0.78f, 1};
  return std::nullopt;
}

// One bay of red brick with a white-framed window, and a white string course at the floor.
kit::Picture BrickWindows() {
  const kit::TilingNoise noise(37);
  return Painted([&](float u, float v) {
    if (auto window = WindowAt(u, v, true)) return *window;
    if (v < 0.06f) return Color{0.9f, 0.88f, 0.84f, 1};
    return BrickAt(noise, {0.66f, 0.22f, 0.15f, 1}, u, v, 54);
  });
}

// One bay of pale plaster with a window and a cornice line; the material's colour tints the plaster.
kit::Picture PlasterWindows() {
  const kit::TilingNoise noise(41);
  return Painted([&](float u, float v) {
    if (auto window = WindowAt(u, v, false)) return *window;
    if (v > 0.92f) return Color{0.98f, 0.98f, 0.96f, 1};
    const float k = 0.9f + 0.1f * noise.Fractal(u * 8, v * 8, 8, 3);
    return Color{k, k, k * 0.98f, 1};
  });
}

// One bay of a stone arcade: an arched shop window framed by pilasters.
kit::Picture Arcade() {
  const kit::TilingNoise noise(43);
  return Painted([&](float u, float v) {
    if (auto window = WindowAt((u - 0.5f) * 0.7f + 0.5f, v * 0.85f + 0.08f, true)) return *window;
    const float k = 0.88f + 0.1f * noise.Fractal(u * 8, v * 8, 8, 3);
    const bool pilaster = u < 0.07f || u > 0.93f;
    return pilaster ? Color{0.95f * k, 0.93f * k, 0.88f * k, 1} : Color{0.88f * k, 0.85f * k, 0.78f * k, 1};
  });
}

kit::Picture Make(std::string_view name) {
  if (name == "workshop_floor") return WorkshopFloor();
  if (name == "paving") return Paving();
  if (name == "sand") return Sand();
  if (name == "concrete") return Concrete();
  if (name == "paddock") return Paddock();
  if (name == "cobbles") return Cobbles();
  if (name == "brick") return Brick();
  if (name == "brick_windows") return BrickWindows();
  if (name == "plaster_windows") return PlasterWindows();
  if (name == "arcade") return Arcade();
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
