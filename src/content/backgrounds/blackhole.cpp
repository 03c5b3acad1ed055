// "blackhole": a station's deck in orbit round a black hole. An octagon of steel plating walled by barriers with
// glowing tops hangs in the star field; an oval circuit with kerbs runs round it and a launch runway straight
// down its middle. A control tower, a hangar with a sliding door and fuel domes stand in the infield, light masts
// at the corners, solar wings reach out into space. Above the deck the hole's dark disc hangs in the sky with
// its bright ring and the blazing disc of gas round it, which lights the deck in orange from low over the edge.
#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/blackhole_pull.h"
#include "content/backgrounds/lamp_pools.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/room_map_parts.h"
#include "content/backgrounds/scenery.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/canvas.h"
#include "content/kit/picture/tiling_noise.h"
#include "content/room_games/room_games.h"
#include "content/sky/sky_dome.h"
#include "platform/math/rotation.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "night_clouds";  // the open-air set-up; its dome and light are replaced
constexpr float kDegrees = 57.29578f;
constexpr float kApothem = 230;    // m from the deck's middle to the middle of an edge barrier
constexpr float kBarrier = 1.4f;   // m high
constexpr float kOvalHalfX = 90;   // m, x of the oval's straights
constexpr float kOvalHalfZ = 120;  // m, z where its straights meet its round ends
constexpr float kTrackHalf = 7;    // m
constexpr float kRunwayHalf = 8;   // m
constexpr float kRunwayHalfLength = 200;
constexpr glm::vec2 kTower{-50, 0};
constexpr float kTowerRadius = 6, kTowerHeight = 30;
constexpr Enclosure kHangar{.min = {35, 40}, .max = {70, 80}, .gate_z = 60, .gate_width = 12};
constexpr float kHangarHeight = 11;
constexpr glm::vec2 kDomes[] = {{-150, 120}, {-165, 95}, {-140, -140}, {150, -150}};
constexpr float kDomeRadius = 9;
// Cargo stacked on the outer apron beyond the oval's left straight, and the dish that talks to the tower.
struct Cargo {
  glm::vec2 at;
  float yaw;
  int tiers;
};
constexpr Cargo kCargo[] = {{{-150, -30}, 0, 2}, {{-150, -16}, 0, 1}, {{-162, -24}, 90, 2},
                            {{-140, 30}, 10, 1}, {{-155, 42}, 95, 3}, {{-170, 10}, 0, 1}};
constexpr glm::vec3 kContainer{2.6f, 2.7f, 12};  // m
constexpr glm::vec2 kDish{150, 60};

// Where the hole stands in the sky, seen from the deck, and how big it looks.
constexpr float kHoleCompass = 12, kHoleElevation = 12;  // degrees
constexpr float kShadow = 0.15f;                         // its dark disc's angular radius, radians
constexpr float kDiscTilt = 0.09f;                       // how open the gas disc's ellipse looks (0 edge-on)
constexpr int kSkyWidth = 2048, kSkyHeight = 768;        // px of each half of the star field's picture
constexpr const char* kSkyAbovePicture = "Backgrounds/blackhole/Textures/sky_above";
constexpr const char* kSkyBelowPicture = "Backgrounds/blackhole/Textures/sky_below";
constexpr const char* kSkyBelowMesh = "Backgrounds/blackhole/Meshes/sky_below";

enum Slot {
  kPlating,
  kTrackTop,
  kCyanGlow,
  kAmberGlow,
  kRedGlow,
  kKerbRed,
  kKerbWhite,
  kSteel,
  kDarkSteel,
  kGlass,
  kPanel,
  kLampGlow,
  kSlots
};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kPlating] = {.colour = {0.68f, 0.72f, 0.8f, 1},
                 .gloss = 0.35f,
                 .shininess = 40,
                 .picture = BackgroundPicture(world, "workshop_floor"),
                 .tiling = {1, 1}};
  f[kTrackTop] = {.colour = {0.55f, 0.56f, 0.62f, 1},
                  .gloss = 0.2f,
                  .picture = BackgroundPicture(world, "paddock"),
                  .tiling = {1, 1}};
  f[kCyanGlow] = {.colour = {0.3f, 0.9f, 1, 1}, .glow = {0.2f, 0.8f, 1, 1}};
  f[kAmberGlow] = {.colour = {1, 0.7f, 0.3f, 1}, .glow = {1, 0.55f, 0.15f, 1}};
  f[kRedGlow] = {.colour = {1, 0.2f, 0.15f, 1}, .glow = {1, 0.1f, 0.08f, 1}};
  f[kKerbRed] = {.colour = {0.8f, 0.12f, 0.1f, 1}, .gloss = 0.3f};
  f[kKerbWhite] = {.colour = {0.92f, 0.93f, 0.95f, 1}, .gloss = 0.3f};
  f[kSteel] = {.colour = {0.72f, 0.74f, 0.78f, 1}, .gloss = 0.6f, .shininess = 60};
  f[kDarkSteel] = {.colour = {0.25f, 0.27f, 0.31f, 1}, .gloss = 0.4f};
  f[kGlass] = {.colour = {0.2f, 0.35f, 0.45f, 1}, .gloss = 0.9f, .shininess = 120, .glow = {0.05f, 0.2f, 0.25f, 1}};
  f[kPanel] = {.colour = {0.12f, 0.18f, 0.38f, 1}, .gloss = 0.9f, .shininess = 150};
  f[kLampGlow] = {.colour = {1, 1, 0.95f, 1}, .glow = {0.9f, 0.9f, 0.85f, 1}};
  return f;
}

// --- The sky ---

glm::vec3 Direction(float compass, float elevation) {
  const float a = compass / kDegrees, e = elevation / kDegrees;
  return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

glm::vec3 HoleDirection() { return Direction(kHoleCompass, kHoleElevation); }

std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// The stars: one at most in each cell of a grid over the sphere, most faint, a few bright, and a faint band of
// the galaxy across the sky.
Color Stars(glm::vec3 d) {
  static const kit::TilingNoise noise(61);
  constexpr float kCells = 220;  // a side of the grid on each cube face
  const glm::vec3 a = glm::abs(d);
  const int axis = a.x > a.y ? (a.x > a.z ? 0 : 2) : (a.y > a.z ? 1 : 2);
  const glm::vec3 face = d / a[axis];
  const glm::vec2 uv = axis == 0   ? glm::vec2(face.y, face.z)
                       : axis == 1 ? glm::vec2(face.x, face.z)
                                   : glm::vec2(face.x, face.y);
  const glm::vec2 cell = glm::floor((uv + 1.0f) * 0.5f * kCells);
  const std::uint32_t key =
      Hash(static_cast<std::uint32_t>(cell.x) * 73856093u ^ static_cast<std::uint32_t>(cell.y) * 19349663u ^
           static_cast<std::uint32_t>(axis * 2 + (d[axis] > 0)) * 83492791u);
  Color c{0.004f, 0.005f, 0.012f, 1};
  // The galaxy's band: a great circle tilted across the sky, mottled.
  const glm::vec3 pole = glm::normalize(glm::vec3(0.35f, 0.8f, -0.5f));
  const float band = std::exp(-std::pow(glm::dot(d, pole) / 0.16f, 2.0f));
  const float mottle = noise.Fractal(uv.x * 6 + axis * 13, uv.y * 6 + 7, 64, 4);
  c = c + Color{0.11f, 0.09f, 0.14f, 0} * (band * mottle);
  if (key % 5 == 0) {
    const glm::vec2 at = (glm::vec2((key >> 8) & 255, (key >> 16) & 255) / 255.0f) * 0.8f + 0.1f;
    const glm::vec2 inside = (uv + 1.0f) * 0.5f * kCells - cell;
    const float brightness = std::pow(static_cast<float>((key >> 4) & 15) / 15, 3.0f) * 1.4f + 0.15f;
    const float spot = std::exp(-glm::dot(inside - at, inside - at) / 0.05f) * brightness;
    const Color tint = (key & 1) ? Color{1, 0.9f, 0.75f, 0} : Color{0.75f, 0.85f, 1, 0};
    c = c + tint * spot;
  }
  return c;
}

// The hole: its shadow, the thin bright ring just outside it, and the disc of gas, seen almost edge-on, whose
// far side the hole bends up over and down under its shadow. The side that turns towards the deck burns
// brighter.
Color Hole(glm::vec3 d, const Color& behind) {
  const glm::vec3 h = HoleDirection();
  const float along = glm::dot(d, h);
  if (along <= 0) return behind;
  const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), h));
  const glm::vec3 up = glm::cross(h, right);
  // The tangent plane's coordinates, in radians near the hole.
  const glm::vec2 p = glm::vec2(glm::dot(d, right), glm::dot(d, up)) / along;
  const float r = glm::length(p) / kShadow;  // 1 at the shadow's edge
  if (r > 9) return behind;
  auto hot = [](float heat) {  // white at the inner edge to deep orange further out
    return platform::Lerp(Color{1, 0.96f, 0.86f, 1}, Color{1, 0.42f, 0.1f, 1}, std::clamp(heat, 0.0f, 1.0f));
  };
  const float side = 1 + 0.75f * std::clamp(-p.x / (kShadow * 4), -1.0f, 1.0f);  // the approaching side is brighter
  // The disc itself: a flat ellipse from 1.6 to 7 shadow radii.
  const glm::vec2 q{p.x / kShadow, p.y / (kShadow * kDiscTilt)};
  const float disc_r = glm::length(q);
  float disc = 0;
  if (disc_r > 1.6f && disc_r < 7) disc = std::pow(1 - (disc_r - 1.6f) / 5.4f, 1.6f) * side;
  const bool in_front = p.y < 0;  // the near half of the disc crosses in front of the shadow
  // The far side of the disc, bent round the shadow into a halo above and below it.
  const float halo =
      std::exp(-std::pow((r - 1.35f) / 0.28f, 2.0f)) * (0.35f + 0.65f * std::abs(p.y) / (r * kShadow)) * side;
  const float ring = std::exp(-std::pow((r - 1.04f) / 0.035f, 2.0f)) * 1.6f;
  const float glow = std::exp(-(r - 1) * 0.9f) * 0.12f;
  Color c = r < 1 ? Color{0, 0, 0, 1} : behind + Color{1, 0.5f, 0.2f, 0} * glow;
  if (r >= 1 || in_front) c = c + hot((disc_r - 1.6f) / 4) * disc;
  if (r >= 1) c = c + hot(0.25f) * halo + Color{1, 0.93f, 0.8f, 0} * ring;
  c.a = 1;
  return c;
}

Color SpaceColour(glm::vec3 d) {
  d = glm::normalize(d);
  Color c = Hole(d, Stars(d));
  c.r = std::min(c.r, 1.0f);
  c.g = std::min(c.g, 1.0f);
  c.b = std::min(c.b, 1.0f);
  return c;
}

// The star field over the sky dome, laid out as the dome's picture is; `below` paints the dome turned upside
// down, which closes the sphere under the horizon.
kit::Picture SkyPicture(bool below) {
  kit::Picture picture(kSkyWidth, kSkyHeight);
  auto paint_rows = [&picture, below](int from, int to) {
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < kSkyWidth; ++x) {
        glm::vec3 d = DomeDirection({(x + 0.5f) / kSkyWidth, (y + 0.5f) / kSkyHeight});
        if (below) d.y = -d.y;
        picture.At(x, y) = platform::ToColor32(SpaceColour(d));
      }
    }
  };
  // A few million pixels: painted in bands side by side, so that the map loads in a fraction of a second.
  const int bands = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::thread> painters;
  painters.reserve(static_cast<std::size_t>(bands));
  for (int band = 0; band < bands; ++band) {
    painters.emplace_back(paint_rows, kSkyHeight * band / bands, kSkyHeight * (band + 1) / bands);
  }
  for (std::thread& painter : painters) painter.join();
  return picture;
}

kit::MeshData DomeBelow() { return kit::Transformed(DomeMesh(), glm::scale(glm::mat4(1), {1, -1, 1})); }

// The open-air set-up turned into space: the star sphere for the dome, the gas disc's orange light low over
// the deck from the hole's side, and a cold ambient.
void Space(platform::Object& root) {
  platform::World& world = root.world();
  OpenAir(root, kLook, 3000);
  constexpr Color kAmbient{0.2f, 0.22f, 0.32f, 1};
  if (auto* background = root.GetComponent<Background>()) background->AmbientColor = kAmbient;
  platform::RenderScene::Of(world).settings().ambientLight = kAmbient;
  // The open-air dome shows the stars above, and the same dome upside down those below the horizon.
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Mesh>(kSkyBelowMesh)) {
    resources.AddAsset<platform::Mesh>(kSkyBelowMesh, [] { return kit::ToMesh(DomeBelow(), "blackhole_sky_below"); });
    for (bool below : {false, true}) {
      resources.AddAsset<platform::Texture>(below ? kSkyBelowPicture : kSkyAbovePicture, [below] {
        return kit::ToTexture(
            SkyPicture(below),
            {.mipmaps = true, .filter = platform::FilterMode::kTrilinear, .wrap = platform::WrapMode::kClamp});
      });
    }
  }
  platform::Transform* dome = root.transform().Find("BackgroundSky");
  auto* above = dome ? dome->object().GetComponent<platform::MeshRenderer>() : nullptr;
  if (!above || !above->sharedMaterial()) return;
  above->sharedMaterial()->SetTexture("_MainTex", resources.Load<platform::Texture>(kSkyAbovePicture));
  platform::Object& sky = world.CreateObject("BackgroundSkyBelow", &root.transform());
  auto& renderer = sky.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = resources.Load<platform::Mesh>(kSkyBelowMesh);
  auto material = std::make_shared<platform::Material>(*above->sharedMaterial());
  material->SetTexture("_MainTex", resources.Load<platform::Texture>(kSkyBelowPicture));
  renderer.SetSharedMaterial(std::move(material));
  renderer.castShadows = false;
  renderer.receiveShadows = false;
  if (platform::Transform* sun = root.transform().Find("BackgroundSun")) {
    sun->SetRotation(platform::LookRotation(-HoleDirection()));
    if (auto* light = sun->object().GetComponent<platform::Light>()) {
      light->color = {1, 0.72f, 0.48f, 1};
      light->intensity = 1.1f;
    }
  }
}

// --- The deck ---

std::array<glm::vec2, 8> OctagonCorners(float apothem) {
  std::array<glm::vec2, 8> corners;
  const float r = apothem / std::cos(glm::pi<float>() / 8);
  for (int k = 0; k < 8; ++k) {
    const float a = glm::pi<float>() / 8 + glm::pi<float>() / 4 * k;
    corners[k] = {r * std::sin(a), r * std::cos(a)};
  }
  return corners;
}

// A flat octagon at height y, facing up.
kit::MeshData Octagon(float apothem, float y, float tile) {
  kit::MeshData mesh;
  const auto corners = OctagonCorners(apothem);
  const std::uint32_t middle = mesh.AddVertex({0, y, 0}, {0, 1, 0}, {0, 0});
  for (const glm::vec2& c : corners) mesh.AddVertex({c.x, y, c.y}, {0, 1, 0}, c / tile);
  for (std::uint32_t k = 0; k < 8; ++k) mesh.AddTriangle(0, middle, 1 + k, 1 + (k + 1) % 8);
  return mesh;
}

// A point along the oval's centre line, by the distance `s` round it from the start of its right straight.
struct OvalPoint {
  glm::vec2 at, along;
};
float OvalLength() { return 4 * kOvalHalfZ + 2 * glm::pi<float>() * kOvalHalfX; }
OvalPoint Oval(float s) {
  const float straight = 2 * kOvalHalfZ, bend = glm::pi<float>() * kOvalHalfX;
  s = std::fmod(s, OvalLength());
  if (s < straight) return {{kOvalHalfX, -kOvalHalfZ + s}, {0, 1}};
  s -= straight;
  if (s < bend) {
    const float a = s / kOvalHalfX;
    return {{kOvalHalfX * std::cos(a), kOvalHalfZ + kOvalHalfX * std::sin(a)}, {-std::sin(a), std::cos(a)}};
  }
  s -= bend;
  if (s < straight) return {{-kOvalHalfX, kOvalHalfZ - s}, {0, -1}};
  s -= straight;
  const float a = s / kOvalHalfX;
  return {{-kOvalHalfX * std::cos(a), -kOvalHalfZ - kOvalHalfX * std::sin(a)}, {std::sin(a), -std::cos(a)}};
}

void Track(Scenery& s) {
  constexpr float kStep = 4;  // m of track a piece
  const float length = OvalLength();
  for (float d = 0; d < length; d += kStep) {
    const OvalPoint p = Oval(d + kStep / 2);
    const float yaw = std::atan2(p.along.x, p.along.y) * kDegrees;
    const glm::vec2 out{p.along.y, -p.along.x};
    s.Box(kTrackTop, {2 * kTrackHalf, 0.02f, kStep + 0.05f}, {p.at.x, 0.01f, p.at.y}, yaw);
    const bool straight = std::abs(p.at.y) < kOvalHalfZ;
    for (float side : {-1.0f, 1.0f}) {
      const glm::vec2 edge = p.at + out * (side * (kTrackHalf + 0.2f));
      if (straight) {
        s.Box(kCyanGlow, {0.3f, 0.03f, kStep + 0.05f}, {edge.x, 0.015f, edge.y}, yaw);
      } else {
        const int stone = static_cast<int>(d / kStep) % 2;
        s.Box(stone ? kKerbRed : kKerbWhite, {1.0f, 0.08f, kStep + 0.05f}, {edge.x, 0.04f, edge.y}, yaw);
      }
    }
  }
  // The start line and grid boxes on the right straight.
  s.Box(kKerbWhite, {2 * kTrackHalf, 0.03f, 0.8f}, {kOvalHalfX, 0.02f, -30}, 0);
  for (int i = 0; i < kRoomStartPoints; ++i) {
    const float x = kOvalHalfX + (i % 2 ? 3.0f : -3.0f);
    s.Box(kKerbWhite, {2.4f, 0.03f, 0.15f}, {x, 0.02f, -42 - 12.0f * static_cast<float>(i / 2) + 2.6f}, 0);
  }
}

void Runway(Scenery& s) {
  const float length = 2 * kRunwayHalfLength;
  s.Box(kDarkSteel, {2 * kRunwayHalf, 0.02f, length}, {0, 0.01f, 0});
  for (float x : {-kRunwayHalf, kRunwayHalf}) s.Box(kAmberGlow, {0.25f, 0.03f, length}, {x, 0.015f, 0});
  for (float z = -kRunwayHalfLength + 6; z < kRunwayHalfLength - 4; z += 14)
    s.Box(kCyanGlow, {0.3f, 0.03f, 5}, {0, 0.016f, z + 2.5f});
  // Chevrons at the launch end.
  for (int k = 0; k < 4; ++k) {
    const float z = -kRunwayHalfLength + 4 + 3.0f * k;
    for (float side : {-1.0f, 1.0f}) s.Box(kAmberGlow, {6, 0.03f, 0.5f}, {side * 3, 0.017f, z}, side * 30);
  }
}

void EdgeAndUnderside(Scenery& s) {
  const auto corners = OctagonCorners(kApothem);
  for (int k = 0; k < 8; ++k) {
    const glm::vec2 a = corners[k], b = corners[(k + 1) % 8];
    const glm::vec2 mid = (a + b) / 2.0f;
    const float yaw = std::atan2(b.x - a.x, b.y - a.y) * kDegrees;
    const float length = glm::distance(a, b);
    s.Box(kSteel, {0.6f, kBarrier, length}, {mid.x, kBarrier / 2, mid.y}, yaw);
    s.Box(kCyanGlow, {0.65f, 0.12f, length}, {mid.x, kBarrier + 0.06f, mid.y}, yaw);
    // The deck's rim, and girders under it reaching in to the keel.
    const glm::vec2 out = glm::normalize(mid) * 2.0f;
    s.Box(kDarkSteel, {4, 3.5f, length + 3}, {mid.x + out.x, -1.75f, mid.y + out.y}, yaw);
    s.Box(kAmberGlow, {0.2f, 0.3f, length}, {mid.x + out.x * 2.05f, -1.2f, mid.y + out.y * 2.05f}, yaw);
    s.Add(kDarkSteel, kit::Box({2.5f, 2.5f, glm::length(mid) + 10}), Spanning({mid.x, -4, mid.y}, {0, -40, 0}));
    s.Add(kDarkSteel, kit::Box({2.5f, 2.5f, glm::length(a) + 10}), Spanning({a.x, -4, a.y}, {0, -55, 0}));
    // A light mast at each corner, set in from the barrier.
    const glm::vec2 mast = a * 0.96f;
    s.Post(kSteel, 0.35f, 22, {mast.x, 0, mast.y}, 10);
    s.Box(kLampGlow, {2.4f, 0.4f, 1.2f}, {mast.x, 22.2f, mast.y}, std::atan2(mast.x, mast.y) * kDegrees);
    s.Add(kRedGlow, kit::Sphere(0.35f, 8, 6), Placed({mast.x, 23.4f, mast.y}));
  }
  s.Add(kDarkSteel, Octagon(kApothem + 4, -3.5f, 8));
  // The keel: a spindle under the deck with rings and the glow of its drives.
  s.Add(kDarkSteel, kit::Cone(60, 70, 32), Placed({0, -3.6f, 0}) * glm::mat4_cast(platform::Euler(180, 0, 0)));
  for (float y : {-20.0f, -38.0f}) s.Add(kAmberGlow, kit::Cylinder(38 + y * 0.7f, 1.2f, 40), Placed({0, y, 0}));
  s.Add(kCyanGlow, kit::Sphere(6, 16, 10), Placed({0, -73, 0}));
  // Solar wings out from four of the edges.
  for (int k = 0; k < 8; k += 2) {
    const glm::vec2 mid = (corners[k] + corners[(k + 1) % 8]) / 2.0f;
    const glm::vec2 out = glm::normalize(mid);
    const float yaw = std::atan2(out.x, out.y) * kDegrees;
    s.Add(kSteel, kit::Box({1.2f, 1.2f, 200}),
          Placed(glm::vec3(mid.x, -6, mid.y) + glm::vec3(out.x, 0, out.y) * 100.0f, yaw));
    for (int panel = 0; panel < 6; ++panel) {
      const glm::vec2 at = mid + out * (30.0f + 30 * panel);
      s.Box(kPanel, {40, 0.3f, 24}, {at.x, -6, at.y}, yaw);
    }
  }
}

void Buildings(Scenery& s) {
  // The control tower: a shaft with a glazed cab, a roof and an aerial.
  s.Post(kSteel, kTowerRadius, kTowerHeight - 6, {kTower.x, 0, kTower.y}, 24);
  s.Post(kGlass, kTowerRadius + 2.5f, 4, {kTower.x, kTowerHeight - 6, kTower.y}, 24);
  s.Post(kDarkSteel, kTowerRadius + 3.2f, 0.8f, {kTower.x, kTowerHeight - 2, kTower.y}, 24);
  s.Post(kSteel, 0.3f, 14, {kTower.x, kTowerHeight - 1.2f, kTower.y}, 8);
  s.Add(kRedGlow, kit::Sphere(0.6f, 10, 8), Placed({kTower.x, kTowerHeight + 13, kTower.y}));
  for (int k = 0; k < 12; ++k) {
    const float a = glm::two_pi<float>() * k / 12;
    s.Box(kCyanGlow, {0.4f, 0.4f, 0.4f},
          {kTower.x + (kTowerRadius + 0.1f) * std::sin(a), 2.0f, kTower.y + (kTowerRadius + 0.1f) * std::cos(a)});
  }
  // The hangar: walls on three sides and round the door, a curved roof of slats, lights over the door.
  const glm::vec2 c = (kHangar.min + kHangar.max) / 2.0f, size = kHangar.max - kHangar.min;
  const float h = kHangarHeight;
  DrawEnclosure(s, kSteel, kHangar, 0, h, 0.6f);
  s.Box(kSteel, {0.6f, h - 6.5f, kHangar.gate_width}, {kHangar.min.x, 6.5f + (h - 6.5f) / 2, kHangar.gate_z});
  for (int k = 0; k < 10; ++k) {
    const float t = (k + 0.5f) / 10 - 0.5f;
    s.Box(kDarkSteel, {size.x / 10 + 0.1f, 0.4f, size.y + 1.2f},
          {kHangar.min.x + size.x * (t + 0.5f), h + 3 * (1 - 4 * t * t), c.y}, 0);
  }
  s.Box(kAmberGlow, {0.2f, 0.3f, kHangar.gate_width}, {kHangar.min.x - 0.35f, 6.3f, kHangar.gate_z});
  s.Box(kCyanGlow, {size.x - 2, 0.1f, 0.6f}, {c.x, h - 0.5f, c.y});
  for (const Cargo& cargo : kCargo) {
    for (int tier = 0; tier < cargo.tiers; ++tier) {
      const int slot = (tier + static_cast<int>(cargo.at.x + cargo.at.y)) % 3 == 0 ? kAmberGlow : kPanel;
      s.Box(kSteel, kContainer, {cargo.at.x, kContainer.y * (tier + 0.5f), cargo.at.y}, cargo.yaw + tier * 4);
      s.Box(slot, {kContainer.x + 0.05f, 0.15f, kContainer.z - 1},
            {cargo.at.x, kContainer.y * (tier + 0.8f), cargo.at.y}, cargo.yaw + tier * 4);
    }
  }
  // The dish on its pylon, tipped towards the hole.
  s.Post(kDarkSteel, 1.2f, 14, {kDish.x, 0, kDish.y}, 12);
  const glm::mat4 dish =
      Placed({kDish.x, 15, kDish.y}, kHoleCompass + 180) * glm::mat4_cast(platform::Euler(-50, 0, 0));
  s.Add(kSteel, kit::Sphere(9, 24, 12), dish * Placed({0, 0, 0}, 0, {1, 0.25f, 1}));
  s.Add(kDarkSteel, kit::Cylinder(0.3f, 7, 8), dish * Placed({0, 3.5f, 0}));
  s.Add(kRedGlow, kit::Sphere(0.5f, 8, 6), dish * Placed({0, 7.2f, 0}));
  // Fuel domes.
  for (const glm::vec2& dome : kDomes) {
    s.Add(kSteel, kit::Sphere(kDomeRadius, 24, 12), Placed({dome.x, 0, dome.y}, 0, {1, 0.7f, 1}));
    s.Post(kDarkSteel, kDomeRadius + 0.4f, 1.2f, {dome.x, 0, dome.y}, 24);
  }
}

kit::MeshData DeckMesh() {
  Scenery s;
  s.Add(kPlating, Octagon(kApothem + 4, 0, 8));
  Track(s);
  Runway(s);
  EdgeAndUnderside(s);
  Buildings(s);
  return std::move(s.mesh());
}

// The navigator shows the whole deck.
constexpr NavigatorSquare kNavigator{.centre = {0, 0}, .half = 260};
constexpr int kNavigatorPicture = 512;

kit::Picture NavigatorPicture() {
  kit::Picture picture(kNavigatorPicture, kNavigatorPicture);
  auto px = [](float x, float z) { return kNavigator.Pixel(x, z, kNavigatorPicture); };
  kit::Fill(picture, kit::Solid({0.05f, 0.06f, 0.1f, 1}));
  std::vector<glm::vec2> deck;
  for (const glm::vec2& c : OctagonCorners(kApothem)) deck.push_back(px(c.x, c.y));
  kit::Draw(picture, kit::Polygon(deck), kit::Solid({0.42f, 0.45f, 0.52f, 1}));
  const float scale = px(1, 0).x - px(0, 0).x;
  for (float d = 0; d < OvalLength(); d += 3) {
    const OvalPoint p = Oval(d);
    kit::Draw(picture, kit::Circle(px(p.at.x, p.at.y), kTrackHalf * scale), kit::Solid({0.99f, 0.78f, 0.32f, 1}));
  }
  kit::Draw(picture, kit::RoundedRect(px(-kRunwayHalf, -kRunwayHalfLength), px(kRunwayHalf, kRunwayHalfLength)),
            kit::Solid({0.3f, 0.85f, 1, 1}));
  kit::Draw(picture, kit::Circle(px(kTower.x, kTower.y), kTowerRadius * scale), kit::Solid({1, 1, 1, 1}));
  kit::Draw(picture, kit::RoundedRect(px(kHangar.min.x, kHangar.min.y), px(kHangar.max.x, kHangar.max.y), 2),
            kit::Solid({0.75f, 0.77f, 0.8f, 1}));
  for (const glm::vec2& dome : kDomes)
    kit::Draw(picture, kit::Circle(px(dome.x, dome.y), kDomeRadius * scale), kit::Solid({0.75f, 0.77f, 0.8f, 1}));
  return picture;
}

// The room list's picture: the hole and its burning disc over the deck's glowing edge.
kit::Picture MapPicture() {
  constexpr int kW = kRoomListPictureWidth, kH = kRoomListPictureHeight;
  kit::Picture picture(kW, kH);
  // The sky as seen looking at the hole, a field of view of about 70 degrees across.
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const float compass = kHoleCompass + 70 * ((x + 0.5f) / kW - 0.5f);
      const float elevation = kHoleElevation - 10 + 40 * ((y + 0.5f) / kH - 0.5f);
      picture.At(x, y) = platform::ToColor32(SpaceColour(Direction(compass, elevation)));
    }
  }
  kit::Draw(picture, kit::Polygon({{0, 0}, {0, 30}, {60, 40}, {196, 40}, {256, 30}, {256, 0}}),
            kit::Solid({0.32f, 0.35f, 0.42f, 1}));
  kit::Draw(picture, kit::Line({0, 30}, {60, 40}, 1.6f), kit::Solid({0.3f, 0.9f, 1, 1}));
  kit::Draw(picture, kit::Line({60, 40}, {196, 40}, 1.6f), kit::Solid({0.3f, 0.9f, 1, 1}));
  kit::Draw(picture, kit::Line({196, 40}, {256, 30}, 1.6f), kit::Solid({0.3f, 0.9f, 1, 1}));
  kit::Draw(picture, kit::RoundedRect({60, 10}, {68, 58}), kit::Solid({0.72f, 0.74f, 0.78f, 1}));
  kit::Draw(picture, kit::RoundedRect({56, 56}, {72, 62}), kit::Solid({0.3f, 0.6f, 0.7f, 1}));
  return picture;
}

// Cars start in pairs on the grid of the oval's right straight, facing along it.
std::array<StartPoint, kRoomStartPoints> StartPlaces() {
  std::array<StartPoint, kRoomStartPoints> points;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    points[i] = {{kOvalHalfX + (i % 2 ? 3.0f : -3.0f), 0.6f, -42 - 12.0f * static_cast<float>(i / 2)}, 0};
  }
  return points;
}

room_games::RoomGames RoomGames() {
  room_games::RoomGames games;
  for (float s = 60; s < OvalLength(); s += OvalLength() / 6) {
    const OvalPoint p = Oval(s);
    games.bonusPlaces.push_back({p.at.x, 0, p.at.y});
  }
  for (glm::vec2 p : {glm::vec2(0, 100), glm::vec2(-20, -60), glm::vec2(52, 60), glm::vec2(-150, 0)})
    games.bonusPlaces.push_back({p.x, 0, p.y});
  // Down the runway, its finish a good hundred metres short of the far barrier.
  games.dragStrips = {
      {.start = {0, 0, -kRunwayHalfLength + 15}, .heading = 0, .length = 300, .width = 2 * kRunwayHalf}};
  games.chickens = {{-30, 0, -110}, {-45, 0, -125}, {-20, 0, -135}};
  games.ball = glm::vec3(40, 0, -80);
  games.gates = {{.at = {kHangar.min.x, 0, kHangar.gate_z},
                  .heading = 90,
                  .width = kHangar.gate_width,
                  .kind = room_games::Gate::Kind::kSliding,
                  .lock = {kHangar.min.x - 4, 0, kHangar.gate_z - 9}}};
  return games;
}

}  // namespace

void BuildBlackholeGround(platform::Object& root) {
  AddSolidSurface(root, "DeckSurface", Octagon(kApothem + 4, 0, 8), kAsphalt);
  const auto corners = OctagonCorners(kApothem);
  for (int k = 0; k < 8; ++k) {
    AddSolidWall(root, "Barrier" + std::to_string(k), corners[k], corners[(k + 1) % 8], 0, kBarrier + 0.6f, 0.6f);
    AddSolidBox(root, "Mast" + std::to_string(k), {corners[k].x * 0.96f, 11, corners[k].y * 0.96f}, {0.7f, 22, 0.7f});
  }
  AddSolidBox(root, "Tower", {kTower.x, kTowerHeight / 2, kTower.y}, {9, kTowerHeight, 9});
  AddSolidBox(root, "Tower", {kTower.x, kTowerHeight / 2, kTower.y}, {9, kTowerHeight, 9}, 45);
  const glm::vec2 c = (kHangar.min + kHangar.max) / 2.0f;
  const float h = kHangarHeight;
  AddSolidEnclosure(root, "Hangar", kHangar, 0, h, 0.6f);
  AddSolidBox(root, "HangarRoof", {c.x, h + 0.5f, c.y},
              {kHangar.max.x - kHangar.min.x, 1, kHangar.max.y - kHangar.min.y});
  for (const Cargo& cargo : kCargo) {
    for (int tier = 0; tier < cargo.tiers; ++tier) {
      AddSolidBox(root, "Container", {cargo.at.x, kContainer.y * (tier + 0.5f), cargo.at.y}, kContainer,
                  cargo.yaw + tier * 4);
    }
  }
  AddSolidBox(root, "DishPylon", {kDish.x, 7, kDish.y}, {2, 14, 2});
  for (const glm::vec2& dome : kDomes) {
    AddSolidBox(root, "FuelDome", {dome.x, 3, dome.y}, {kDomeRadius * 1.5f, 6, kDomeRadius * 1.5f});
    AddSolidBox(root, "FuelDome", {dome.x, 3, dome.y}, {kDomeRadius * 1.5f, 6, kDomeRadius * 1.5f}, 45);
  }
  AddStartPoints(root, StartPlaces());
}

void BuildBlackhole(platform::Object& root) {
  BuildBlackholeGround(root);
  Space(root);
  AddScenery(root, "Deck", "Backgrounds/blackhole/Meshes/deck", DeckMesh, Finishes(root.world()));
  AddLampPools(root, "Deck", kLampGlow, {.radius = 34, .colour = {0.85f, 0.9f, 1, 1}, .strength = 0.7f, .reach = 800});
  AddBlackHolePull(root, HoleDirection());
  AddNavigatorReferences(root, kNavigator);
}

Color BlackholeReflection(glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  if (d.y < -0.05f) return {0.3f, 0.32f, 0.38f, 1};  // the deck's plating
  return SpaceColour(d);
}

void RegisterBlackhole(platform::World& world) {
  room_games::RegisterRaceFree(world, "blackhole", RoomGames());
  RegisterRoomMapPictures(world, "blackhole", NavigatorPicture, MapPicture);
}

}  // namespace talvyn::content::backgrounds
