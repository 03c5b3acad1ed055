// "smotra": a test ground where drivers meet to slide, in the low gold light of evening. A wide concrete pad
// with rubber arcs on it, cone lines, tyre walls, shipping containers and floodlight masts, in a ring of firs.
#include <array>
#include <cmath>

#include "content/backgrounds/background_list.h"
#include "content/backgrounds/background_pictures.h"
#include "content/backgrounds/outdoors.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/render/light.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

using platform::Color;

constexpr std::string_view kLook = "evening_gold";
constexpr float kPad = 90;  // m a side

enum Slot {
  kPadTop,
  kField,
  kOrange,
  kWhite,
  kRubber,
  kSteel,
  kContainerA,
  kContainerB,
  kLampGlow,
  kWood,
  kFar,
  kSlots
};

const std::array<Skyline, 2> kSkylines = {{
    {.from = 0, .to = 360, .low = 4, .high = 9, .colour = {0.14f, 0.2f, 0.14f, 1}, .seed = 4},
    {.from = 0, .to = 360, .low = 1, .high = 5, .colour = {0.35f, 0.36f, 0.45f, 1}, .seed = 5},
}};

std::vector<Finish> Finishes(platform::World& world) {
  std::vector<Finish> f(kSlots);
  f[kPadTop] = {.colour = {1, 0.97f, 0.93f, 1},
                .gloss = 0.12f,
                .picture = BackgroundPicture(world, "concrete"),
                .tiling = {kPad / 22, kPad / 22}};
  f[kField] = {.colour = {0.8f, 0.85f, 0.65f, 1}, .picture = BackgroundPicture(world, "grass")};
  f[kOrange] = {.colour = {0.98f, 0.42f, 0.06f, 1}, .gloss = 0.3f};
  f[kWhite] = {.colour = {0.92f, 0.92f, 0.9f, 1}, .gloss = 0.2f};
  f[kRubber] = {.colour = {0.08f, 0.08f, 0.09f, 1}, .gloss = 0.05f};
  f[kSteel] = {.colour = {0.5f, 0.52f, 0.55f, 1}, .gloss = 0.4f};
  f[kContainerA] = {.colour = {0.12f, 0.36f, 0.55f, 1}, .gloss = 0.2f};
  f[kContainerB] = {.colour = {0.62f, 0.16f, 0.1f, 1}, .gloss = 0.2f};
  f[kLampGlow] = {.colour = {1, 1, 1, 1}, .glow = {1, 0.95f, 0.8f, 1}};
  f[kWood] = {.colour = {0.5f, 0.36f, 0.22f, 1}};
  f[kFar] = RidgeFinish();
  return f;
}

void Container(Scenery& s, int slot, glm::vec3 base, float yaw) {
  constexpr glm::vec3 kSize{6.1f, 2.6f, 2.45f};
  const glm::mat4 at = Placed(base, yaw);
  s.Add(slot, kit::Box(kSize), at * Placed({0, kSize.y / 2, 0}));
  // Ribs along the sides, and the doors' bars at one end.
  for (float z : {-0.6f, 0.6f})
    s.Add(kSteel, kit::Box({0.06f, 2.4f, 0.06f}), at * Placed({kSize.x / 2 + 0.03f, 1.3f, z}));
  for (float x = -2.8f; x <= 2.8f; x += 0.4f) {
    for (float side : {-1.0f, 1.0f}) s.Add(slot, kit::Box({0.16f, 2.4f, 0.1f}), at * Placed({x, 1.3f, side * 1.26f}));
  }
}

void Mast(Scenery& s, glm::vec3 base) {
  s.Post(kSteel, 0.16f, 14, base, 10);
  s.Box(kSteel, {2.2f, 0.9f, 0.3f}, base + glm::vec3(0, 14.3f, 0), -std::atan2(base.x, base.z) * 57.3f);
  s.Box(kLampGlow, {2.0f, 0.7f, 0.05f}, base + glm::vec3(0, 14.3f, 0) - glm::normalize(base) * 0.17f,
        -std::atan2(base.x, base.z) * 57.3f);
}

kit::MeshData SmotraMesh() {
  Scenery s;
  s.Add(kPadTop, Ground({kPad, kPad}, 0, kPad));
  s.Add(kField, Ground({900, 900}, -0.03f, 6));
  // A slalom of cones ahead of the car and a ring of them to circle round on the right.
  for (int k = 0; k < 7; ++k) {
    const glm::vec3 at{(k % 2 ? 1.5f : -1.5f), 0, 9.0f + 5.0f * k};
    s.Add(kOrange, kit::Cone(0.18f, 0.5f, 12), Placed(at));
    s.Add(kWhite, kit::Cylinder(0.13f, 0.06f, 12), Placed(at + glm::vec3(0, 0.25f, 0)));
  }
  for (int k = 0; k < 14; ++k) {
    const float a = k * 6.2832f / 14;
    s.Add(kOrange, kit::Cone(0.18f, 0.5f, 12), Placed({18 + 7 * std::sin(a), 0, -6 + 7 * std::cos(a)}));
  }
  // Tyre walls along the pad's left edge, painted white every other stack.
  for (int k = 0; k < 24; ++k) {
    for (int h = 0; h < 3; ++h) {
      s.Add(k % 2 && h == 1 ? kWhite : kRubber, kit::Cylinder(0.33f, 0.25f, 12),
            Placed({-kPad / 2 + 6, 0.13f + 0.26f * h, -30 + 2.6f * k}));
    }
  }
  Container(s, kContainerA, {-12, 0, -16}, 20);
  Container(s, kContainerB, {-4, 0, -19}, -5);
  Container(s, kContainerA, {-4.2f, 2.6f, -19}, -3);
  Container(s, kContainerB, {22, 0, 20}, 80);
  // A marshal's hut with a bench.
  s.Box(kWhite, {3, 2.5f, 2.5f}, {10, 1.25f, -18});
  s.Box(kSteel, {3.4f, 0.15f, 2.9f}, {10, 2.6f, -18});
  s.Box(kWood, {2, 0.08f, 0.5f}, {10, 0.45f, -16.3f});
  for (glm::vec3 at : {glm::vec3(-38, 0, -38), glm::vec3(38, 0, -38), glm::vec3(-38, 0, 38), glm::vec3(38, 0, 38)}) {
    Mast(s, at);
  }
  s.Add(kFar, Ridge(kSkylines[1], 900, {0.2f, 0.22f, 0.25f, 1}));
  return std::move(s.mesh());
}

}  // namespace

void BuildSmotra(platform::Object& root) {
  OpenAir(root, kLook, 1500);
  AddScenery(root, "Pad", "Backgrounds/smotra/Meshes/pad", SmotraMesh, Finishes(root.world()));
  constexpr std::string_view kFirs[] = {"fir1", "fir3", "fir5", "fir7", "fir2"};
  const auto near_firs = RingPlaces(46, 52, 70, 0, 360, 7);
  PlantTrees(root, kFirs, near_firs);
  const auto far_firs = RingPlaces(40, 75, 110, 0, 360, 9);
  PlantTrees(root, kFirs, far_firs);
  // Two of the masts are lit for the evening's runs.
  for (glm::vec3 mast : {glm::vec3(-38, 14, -38), glm::vec3(38, 14, -38)}) {
    platform::Object& lamp = root.world().CreateObject("Floodlight", &root.transform());
    lamp.transform().SetPosition(mast);
    lamp.transform().SetRotation(platform::LookRotation(glm::vec3(0, 0, 0) - mast));
    auto& light = lamp.AddComponent<platform::Light>();
    light.type = platform::LightType::kSpot;
    light.color = {1, 0.93f, 0.8f, 1};
    light.intensity = 0.7f;
    light.range = 90;
    light.spotAngle = 50;
  }
  AddCarGround(root, 8, kAsphalt);
}

Color SmotraReflection(glm::vec3 direction) {
  return OpenReflection(kLook, kSkylines, {0.32f, 0.3f, 0.28f, 1}, direction);
}

}  // namespace talvyn::content::backgrounds
