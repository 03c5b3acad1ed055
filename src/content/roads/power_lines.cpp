#include "content/roads/power_lines.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>
#include <string>

#include "content/game/layers.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"
#include "content/roads/prop_mesh.h"
#include "content/roads/road_assets.h"
#include "content/roads/roadside.h"
#include "content/roads/scene_parts.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "world/effects/wire.h"

namespace talvyn::content {

namespace {

constexpr const char* kTowerMesh = "Meshes/Road/power_tower";
constexpr const char* kWireMesh = "Meshes/Road/power_wire";
constexpr float kSpan = 95;            // m between towers along the road
constexpr float kFromVerge = 24;       // m beyond the verge: across a field from the road
constexpr float kTowerHeight = 24;     // m
constexpr float kBaseHalf = 2.2f;      // m, half the legs' spread at the ground
constexpr float kTopHalf = 0.6f;       // m, at the top
constexpr float kArmHeight = 19;       // m, the cross-arm
constexpr float kArmHalf = 5.5f;       // m
constexpr float kInsulator = 1.6f;     // m that the wires hang below the arm
constexpr float kWireLength = 100;     // m, the wire model's length at scale 1
constexpr float kSagShare = 0.025f;    // of the span, at the middle
constexpr float kWireRadius = 0.035f;  // m
constexpr float kClearance = 9;        // m kept from pads, houses and lakes
constexpr platform::Color kSteel{0.58f, 0.6f, 0.62f, 1};
constexpr platform::Color kGlassInsulator{0.45f, 0.6f, 0.55f, 1};
constexpr platform::Color kWireColour{0.2f, 0.21f, 0.22f, 1};

// Where the wires hang on a tower, across it (x) and up.
constexpr std::array<glm::vec2, 3> kAttachments{{{-kArmHalf + 0.4f, kArmHeight - kInsulator},
                                                 {kArmHalf - 0.4f, kArmHeight - kInsulator},
                                                 {0, kTowerHeight + 0.3f - kInsulator}}};

// A box from `a` to `b`, `thickness` square: a leg or a brace of the lattice.
void Strut(kit::MeshData& mesh, glm::vec3 a, glm::vec3 b, float thickness) {
  const glm::vec3 d = b - a;
  const float length = glm::length(d);
  const glm::mat4 place =
      glm::translate(glm::mat4(1), (a + b) / 2.f) * glm::mat4_cast(platform::FromToRotation({0, 1, 0}, d / length));
  AddPainted(mesh, kit::Box({thickness, length, thickness}), place, kSteel);
}

glm::vec3 Leg(int corner, float y) {
  const float half = kBaseHalf + (kTopHalf - kBaseHalf) * (y / kTowerHeight);
  return {(corner & 1 ? 1 : -1) * half, y, (corner & 2 ? 1 : -1) * half};
}

// Four legs narrowing upwards, braced crosswise, with a cross-arm and a peak for the third wire. Across the
// road along x.
kit::MeshData TowerMesh() {
  kit::MeshData mesh;
  constexpr std::array<int, 4> kRing{0, 1, 3, 2};
  constexpr int kLevels = 5;
  for (int c = 0; c < 4; ++c) Strut(mesh, Leg(c, 0), Leg(c, kTowerHeight), 0.22f);
  for (int level = 0; level < kLevels; ++level) {
    const float y0 = kTowerHeight * level / kLevels, y1 = kTowerHeight * (level + 1) / kLevels;
    for (int k = 0; k < 4; ++k) {
      const int a = kRing[k], b = kRing[(k + 1) % 4];
      Strut(mesh, Leg(a, y0), Leg(b, y1), 0.09f);
      Strut(mesh, Leg(a, y1), Leg(b, y1), 0.1f);
    }
  }
  AddBox(mesh, glm::mat4(1), {0, kArmHeight - 0.35f, 0}, {2 * kArmHalf, 0.5f, 0.5f}, kSteel);
  Strut(mesh, {-kArmHalf, kArmHeight, 0}, Leg(0, kArmHeight + 2.5f), 0.1f);
  Strut(mesh, {kArmHalf, kArmHeight, 0}, Leg(1, kArmHeight + 2.5f), 0.1f);
  AddBox(mesh, glm::mat4(1), {0, kTowerHeight, 0}, {0.5f, 0.6f, 0.5f}, kSteel);
  for (const glm::vec2& a : kAttachments) {
    AddPainted(mesh, kit::Cylinder(0.13f, kInsulator, 8), glm::translate(glm::mat4(1), {a.x, a.y + kInsulator / 2, 0}),
               kGlassInsulator);
  }
  return mesh;
}

// A wire 100 m long along z, sagging in the middle; stretched to fit, its sag keeps its share of the span.
kit::MeshData WireMesh() {
  kit::MeshData mesh;
  constexpr int kPieces = 16;
  const float sag = kSagShare * kWireLength;
  auto point = [&](int k) {
    const float t = static_cast<float>(k) / kPieces;
    return glm::vec3(0, -4 * sag * t * (1 - t), kWireLength * (t - 0.5f));
  };
  for (int k = 0; k < kPieces; ++k) {
    kit::MeshData piece = kit::Cylinder(kWireRadius, 1, 4);
    kit::PaintVertices(piece, kWireColour);
    const glm::vec3 a = point(k), b = point(k + 1);
    const glm::vec3 d = b - a;
    kit::Append(mesh, kit::Transformed(std::move(piece), glm::translate(glm::mat4(1), (a + b) / 2.f) *
                                                             glm::mat4_cast(platform::FromToRotation({0, 1, 0}, d)) *
                                                             glm::scale(glm::mat4(1), {1, glm::length(d), 1})));
  }
  return mesh;
}

platform::Object& Tower(platform::World& world, platform::Object& line, glm::vec3 at, glm::vec3 forward) {
  platform::Object& tower = world.CreateObject("Tower", &line.transform());
  tower.transform().SetPositionAndRotation(at, platform::LookRotation(forward));
  auto& renderer = tower.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = SharedPropMesh(world.resources(), kTowerMesh, TowerMesh);
  renderer.SetSharedMaterial(RoadMaterial(world, kPropsMaterial));
  for (std::size_t k = 0; k < kAttachments.size(); ++k) {
    for (const char* end : {"_in", "_out"}) {
      platform::Object& point = world.CreateObject("wire" + std::to_string(k) + end, &tower.transform());
      point.transform().SetLocalPosition({kAttachments[k].x, kAttachments[k].y, 0});
    }
  }
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  AddSolidBox(world, "TowerBase", {at + glm::vec3(0, 3, 0), {2 * kBaseHalf, 6, 2 * kBaseHalf}, yaw}, kTerrainLayer,
              &tower);
  return tower;
}

void Wires(platform::World& world, platform::Object& line, platform::Object& from, platform::Object& to) {
  for (std::size_t k = 0; k < kAttachments.size(); ++k) {
    platform::Object& wire = world.CreateObject("Wire", &line.transform());
    auto& renderer = wire.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = SharedPropMesh(world.resources(), kWireMesh, WireMesh);
    renderer.SetSharedMaterial(RoadMaterial(world, kPropsMaterial));
    renderer.castShadows = false;
    auto& hang = wire.AddComponent<Provod>();
    hang.length = kWireLength;
    hang.tower1 = from.transform();
    hang.tower2 = to.transform();
    hang.place = "wire" + std::to_string(k);
    hang.Lay();  // laid as the scene is built; the switch stays off
  }
}

}  // namespace

void AddPowerLine(platform::World& world, const Highway& h, float side) {
  platform::Object& line = world.CreateObject("PowerLine");
  const float across = side * (h.half_width + Highway::kVerge + kFromVerge);
  platform::Object* last = nullptr;
  for (float s = kSpan / 2; s < h.course.length() - kSpan / 2; s += kSpan) {
    const CourseFrame f = h.course.At(s);
    const glm::vec3 at = f.Beside(across);
    if (h.ground.Occupied(at.x, at.z, kClearance)) {
      last = nullptr;  // the line stops short of a village, the station or a lake, and starts again beyond
      continue;
    }
    platform::Object& tower = Tower(world, line, {at.x, h.ground.Height(at.x, at.z), at.z}, f.forward);
    if (last) Wires(world, line, *last, tower);
    last = &tower;
  }
}

}  // namespace talvyn::content
