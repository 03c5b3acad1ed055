#include "content/dyno/dyno_units.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/primitives.h"
#include "garage/dyno/kor_wheel_sensor.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::dyno_room {

namespace {

using backgrounds::Finish;
using backgrounds::Placed;
using backgrounds::Scenery;
using platform::Object;
using platform::World;

enum Slot { kHousing, kBand, kSteel, kRubber, kDrumFace, kMark, kSlots };

constexpr float kUnitHeight = 0.326f;  // m: the unit's centre over the floor, where it is placed
constexpr float kDrumRadius = 0.3f;    // m
constexpr float kDrumWidth = 0.12f;    // m
constexpr float kHalfHousing = 0.2f;   // m across, each side of the unit's centre
// The drum turns on the unit's outer face; the shaft reaches from the hub, 0.8 m in, to the inner face.
constexpr float kDrumOut = kHalfHousing + kDrumWidth / 2 + 0.02f;
constexpr float kHubReach = 0.8f - kHalfHousing;

std::vector<Finish> Finishes() {
  std::vector<Finish> f(kSlots);
  f[kHousing] = {.colour = {0.16f, 0.18f, 0.21f, 1}, .gloss = 0.5f, .shininess = 60};
  f[kBand] = {.colour = {0.95f, 0.42f, 0.08f, 1}, .gloss = 0.4f};
  f[kSteel] = {.colour = {0.66f, 0.68f, 0.71f, 1}, .gloss = 0.7f, .shininess = 70};
  f[kRubber] = {.colour = {0.05f, 0.05f, 0.055f, 1}, .gloss = 0.1f, .shininess = 10};
  f[kDrumFace] = {.colour = {0.42f, 0.44f, 0.47f, 1}, .gloss = 0.8f, .shininess = 90};
  f[kMark] = {.colour = {0.95f, 0.75f, 0.1f, 1}, .gloss = 0.3f, .glow = {0.25f, 0.18f, 0, 1}};
  return f;
}

const glm::mat4 kAlongX = glm::mat4_cast(platform::Euler(0, 0, 90));

// The absorber's housing, standing on the floor; `in` is +1 where the car lies towards +x.
kit::MeshData Housing(float in) {
  Scenery s;
  const float floor = -kUnitHeight;
  const float width = 2 * kHalfHousing;
  s.Box(kHousing, {width, 0.5f, 0.8f}, {0, floor + 0.29f, 0});
  s.Box(kBand, {width + 0.01f, 0.06f, 0.81f}, {0, floor + 0.43f, 0});
  s.Box(kSteel, {width + 0.04f, 0.04f, 0.84f}, {0, floor + 0.56f, 0});
  // Cooling fins on the inner face, feet on the rails, and the bearings of the shaft on both faces.
  for (int k = 0; k < 7; ++k)
    s.Box(kSteel, {0.03f, 0.3f, 0.05f}, {in * (kHalfHousing + 0.01f), floor + 0.25f, -0.3f + 0.1f * k});
  for (float z : {-0.34f, 0.34f}) s.Box(kRubber, {width + 0.08f, 0.04f, 0.12f}, {0, floor + 0.02f, z});
  for (float side : {-1.0f, 1.0f})
    s.Add(kSteel, kit::Cylinder(0.08f, 0.06f, 20), Placed({side * (kHalfHousing + 0.02f), 0, 0}) * kAlongX);
  return std::move(s.mesh());
}

// The drum: a rim, a face, and marks that show it turning.
kit::MeshData Drum() {
  Scenery s;
  s.Add(kRubber, kit::Cylinder(kDrumRadius, kDrumWidth, 40), kAlongX);
  s.Add(kDrumFace, kit::Cylinder(kDrumRadius - 0.03f, kDrumWidth + 0.01f, 40), kAlongX);
  for (int k = 0; k < 6; ++k) {
    const glm::mat4 spoke = glm::mat4_cast(platform::Euler(60.0f * k, 0, 0));
    s.Add(k % 3 == 0 ? kMark : kSteel, kit::Box({kDrumWidth + 0.02f, 0.05f, 0.16f}), spoke * Placed({0, 0, 0.17f}));
  }
  s.Add(kSteel, kit::Cylinder(0.06f, kDrumWidth + 0.03f, 16), kAlongX);
  return std::move(s.mesh());
}

// The hub adapter at the wheel's place, with the shaft out to the unit's drum; `out` is -1 on the left side.
kit::MeshData Adapter(float out) {
  Scenery s;
  s.Add(kSteel, kit::Cylinder(0.17f, 0.05f, 32), kAlongX);
  for (int k = 0; k < 5; ++k) {
    const glm::mat4 stud = glm::mat4_cast(platform::Euler(72.0f * k, 0, 0));
    s.Add(kMark, kit::Cylinder(0.018f, 0.07f, 8), stud * Placed({out * 0.01f, 0, 0.11f}) * kAlongX);
  }
  s.Add(kSteel, kit::Cylinder(0.045f, kHubReach, 16), Placed({out * kHubReach / 2, 0, 0}) * kAlongX);
  s.Add(kRubber, kit::Cylinder(0.07f, 0.08f, 16), Placed({out * (kHubReach - 0.05f), 0, 0}) * kAlongX);
  return std::move(s.mesh());
}

struct Unit {
  const char* wheel;
  float in;  // +1 for a left wheel's unit, which stands out at -x
};

void BuildUnit(World& world, int index, const Unit& unit) {
  const std::string side = unit.in > 0 ? "left" : "right";
  Object& root = world.CreateObject("WheelSensor" + std::to_string(index));
  // Until the car is placed the unit waits at the bay's edge.
  root.transform().SetPosition({-unit.in * 1.8f, kUnitHeight, index <= 2 ? 1.3f : -1.3f});
  auto& sensor = root.AddComponent<KorWheelSensor>();
  sensor.WheelName = unit.wheel;
  backgrounds::AddScenery(
      root, "Housing", "Dyno/Meshes/unit_" + side, [in = unit.in] { return Housing(in); }, Finishes());
  Object& drum_pivot = world.CreateObject("Drum", &root.transform());
  drum_pivot.transform().SetLocalPosition({-unit.in * kDrumOut, 0, 0});
  backgrounds::AddScenery(drum_pivot, "DrumModel", "Dyno/Meshes/drum", Drum, Finishes());
  sensor.drum = drum_pivot.transform();
  sensor.drum_radius = kDrumRadius;

  // A child of the unit until the car is placed, so that a unit the drive does not reach hides it too.
  Object& support = world.CreateObject("Support" + std::to_string(index), &root.transform());
  support.transform().SetLocalPosition({unit.in * 0.8f, 0, 0});
  backgrounds::AddScenery(
      support, "Adapter", "Dyno/Meshes/adapter_" + side, [out = -unit.in] { return Adapter(out); }, Finishes());
  sensor.support = support;
}

}  // namespace

void BuildRollerUnits(World& world) {
  const Unit units[] = {{"WheelFL", 1}, {"WheelFR", -1}, {"WheelRL", 1}, {"WheelRR", -1}};
  for (int k = 0; k < 4; ++k) BuildUnit(world, k + 1, units[k]);
}

}  // namespace talvyn::content::dyno_room
