#include "content/roads/moving_props.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/cars/car_looks_materials.h"
#include "content/game/layers.h"
#include "content/roads/breakable_fences.h"
#include "content/roads/flying_plane.h"
#include "content/roads/highway.h"
#include "content/roads/highway_scene.h"
#include "content/roads/painted_part.h"
#include "content/roads/power_lines.h"
#include "content/roads/prop_mesh.h"
#include "content/roads/road_assets.h"
#include "content/roads/roadside.h"
#include "content/roads/scene_parts.h"
#include "content/roads/seeded.h"
#include "content/roads/test_ground.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "world/effects/moving_props.h"
#include "world/effects/plane_flight.h"
#include "world/effects/texture_scrollers.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

// The routes a biplane crosses, low over the fields; and where on them.
constexpr std::array<std::string_view, 2> kFlightRoutes{"way3", "way14"};
constexpr float kFlightTriggerShare = 0.3f;  // of the road's length
constexpr float kFlightAhead = 330;          // m beyond the trigger where the plane crosses the road
constexpr float kFlightReach = 1000;         // m either side of the road where it starts and ends
constexpr float kFlightHeight = 42;          // m over the road where it starts, a little lower at the end

constexpr const char* kTurbineMesh = "Meshes/Road/wind_turbine";
constexpr const char* kTurbineRotorMesh = "Meshes/Road/wind_turbine_rotor";
constexpr float kTurbineHeight = 58;     // m to the hub
constexpr float kTurbineFromRoad = 170;  // m
constexpr float kTurbineSpacing = 140;   // m between turbines of a row
constexpr float kTurbineTurn = 22;       // degrees per second: a lazy turn in a steady breeze

constexpr const char* kBoatMesh = "Meshes/Road/boat";

constexpr const char* kArrowBoardMesh = "Meshes/Road/arrow_board";
constexpr const char* kArrowsMaterial = "Materials/Road/arrows";
constexpr glm::vec2 kBoardSize{3.2f, 0.8f};  // m
constexpr float kBoardHeight = 2.2f;         // m to its bottom edge
constexpr float kBoardBefore = 60;           // m of road before the station's entrance
constexpr float kArrowsSpeed = 0.9f;         // arrows a second
constexpr int kArrowsOnBoard = 4;

constexpr float kVergeFenceLength = 110;  // m
constexpr float kGardenDepth = 5;         // m of front garden before a house

constexpr platform::Color kWhite{0.92f, 0.93f, 0.93f, 1};
constexpr platform::Color kGrey{0.6f, 0.62f, 0.64f, 1};
constexpr platform::Color kHull{0.88f, 0.88f, 0.86f, 1};
constexpr platform::Color kHullStripe{0.13f, 0.3f, 0.6f, 1};
constexpr platform::Color kDeck{0.55f, 0.42f, 0.3f, 1};
constexpr platform::Color kWindow{0.16f, 0.22f, 0.3f, 1};

// --- Wind turbines ---

kit::MeshData TurbineMesh() {
  kit::MeshData m;
  AddPainted(m, kit::Cylinder(1.5f, kTurbineHeight, 16), glm::translate(glm::mat4(1), {0, kTurbineHeight / 2, 0}),
             kWhite);
  AddBox(m, glm::mat4(1), {0, kTurbineHeight - 1.6f, -0.8f}, {2.6f, 3, 8}, kWhite);
  AddBox(m, glm::mat4(1), {0, 0, 0}, {5, 0.6f, 5}, kGrey);
  return m;
}

// Three blades in the hub's x and y, turning about its z.
kit::MeshData TurbineRotorMesh() {
  kit::MeshData m;
  AddPainted(m, kit::Sphere(1.3f, 12, 6), glm::scale(glm::mat4(1), {1, 1, 1.6f}), kWhite);
  for (int k = 0; k < 3; ++k) {
    const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(120.f * k), {0, 0, 1});
    AddPainted(m, kit::Box({1.6f, 24, 0.35f}), turn * glm::translate(glm::mat4(1), {0.3f, 13, 0}), kWhite);
  }
  return m;
}

void AddTurbines(World& world, const Highway& h, Seeded& random) {
  Object& row = world.CreateObject("WindTurbines");
  const float side = random.Chance(0.5f) ? 1.f : -1.f;
  const float s0 = random.Range(0.2f, 0.7f) * h.course.length();
  const CourseFrame f = h.course.At(s0);
  for (int k = 0; k < 3; ++k) {
    const glm::vec3 at = f.Beside(side * (h.half_width + kTurbineFromRoad + 60.f * static_cast<float>(k % 2))) +
                         f.forward * (kTurbineSpacing * static_cast<float>(k));
    if (h.ground.Occupied(at.x, at.z, 10)) continue;
    Object& turbine = world.CreateObject("WindTurbine", &row.transform());
    // The rotor faces the road, where the wind comes from today.
    turbine.transform().SetPositionAndRotation({at.x, h.ground.Height(at.x, at.z) - 0.3f, at.z},
                                               platform::LookRotation(-side * f.right));
    auto& tower = turbine.AddComponent<platform::MeshRenderer>();
    tower.sharedMesh = SharedPropMesh(world.resources(), kTurbineMesh, TurbineMesh);
    tower.SetSharedMaterial(RoadMaterial(world, kPropsMaterial));
    AddSolidBox(world, "TurbineBase", {turbine.transform().position() + glm::vec3(0, 5, 0), {3.2f, 10, 3.2f}, 0},
                kTerrainLayer, &turbine);
    Object& rotor = world.CreateObject("Rotor", &turbine.transform());
    rotor.transform().SetLocalPosition({0, kTurbineHeight, 3.6f});
    rotor.transform().SetLocalEulerAngles({0, 0, random.Range(0.f, 120.f)});
    auto& blades = rotor.AddComponent<platform::MeshRenderer>();
    blades.sharedMesh = SharedPropMesh(world.resources(), kTurbineRotorMesh, TurbineRotorMesh);
    blades.SetSharedMaterial(RoadMaterial(world, kPropsMaterial));
    rotor.AddComponent<KorRotator>().rotation = {0, 0, kTurbineTurn};
  }
}

// --- Boats ---

// A small white cabin cutter, bow along +z, its waterline at y = 0.
kit::MeshData BoatMesh() {
  kit::MeshData m;
  const glm::mat4 at(1);
  AddBox(m, at, {0, -0.5f, -0.4f}, {2.2f, 1.25f, 5.4f}, kHull);
  AddPainted(m, kit::Box({1.56f, 1.25f, 1.56f}),
             glm::rotate(glm::translate(glm::mat4(1), {0, 0.125f, 2.3f}), glm::radians(45.f), {0, 1, 0}), kHull);
  AddBox(m, at, {0, 0.45f, 0.2f}, {2.24f, 0.14f, 6.6f}, kHullStripe);
  AddBox(m, at, {0, 0.75f, -1.6f}, {2.0f, 0.06f, 2.8f}, kDeck);
  AddBox(m, at, {0, 0.75f, 0.6f}, {1.7f, 1.0f, 2.0f}, kWhite);
  AddBox(m, at, {0, 1.2f, 0.6f}, {1.74f, 0.4f, 1.6f}, kWindow);
  AddBox(m, at, {0, 1.75f, 0.6f}, {1.8f, 0.08f, 2.2f}, kGrey);
  return m;
}

void AddBoats(World& world, const Highway& h, Seeded& random) {
  for (const Lake& lake : h.ground.lakes()) {
    if (lake.radius < 15) continue;  // a pond has no room for one
    const float a = random.Range(0.f, 6.2832f), r = random.Range(0.25f, 0.5f) * lake.radius;
    Object& boat = world.CreateObject("Boat");
    boat.transform().SetPositionAndRotation(
        {lake.centre.x + r * std::cos(a), lake.level, lake.centre.y + r * std::sin(a)},
        platform::AngleAxis(random.Range(0.f, 360.f), {0, 1, 0}));
    auto& renderer = boat.AddComponent<platform::MeshRenderer>();
    renderer.sharedMesh = SharedPropMesh(world.resources(), kBoatMesh, BoatMesh);
    renderer.SetSharedMaterial(RoadMaterial(world, kPropsMaterial));
    boat.AddComponent<Kater>();
  }
}

// --- The flight over the road ---

void AddFlight(World& world, const Highway& h) {
  RegisterBiplane(world.resources());
  const float s = kFlightTriggerShare * h.course.length();
  const CourseFrame f = h.course.At(s), crossing = h.course.At(std::min(s + kFlightAhead, h.course.length()));
  Object& from = world.CreateObject("PlaneFrom");
  from.transform().SetPosition(crossing.Beside(-kFlightReach, kFlightHeight));
  Object& to = world.CreateObject("PlaneTo");
  to.transform().SetPosition(crossing.Beside(kFlightReach, kFlightHeight * 0.8f));
  const float width = 2 * (h.half_width + Highway::kVerge) + 6;
  Object& gate = AddSolidBox(
      world, "PlaneTrigger",
      {f.position + glm::vec3(0, 3, 0), {width, 8, 4}, glm::degrees(std::atan2(f.forward.x, f.forward.z))}, kExitLayer);
  gate.GetComponent<platform::BoxCollider>()->SetIsTrigger(true);
  auto& trigger = gate.AddComponent<PlaneTrigger>();
  trigger.plane = kBiplaneTemplate;
  trigger.from = from.transform();
  trigger.to = to.transform();
}

// --- The arrows to the service station ---

// Yellow arrows on black, pointing towards lower u, one to the picture.
std::shared_ptr<platform::Texture> ArrowPicture() {
  constexpr int kWidth = 32, kHeight = 16;
  auto picture = std::make_shared<platform::Texture>(kWidth, kHeight);
  picture->SetName("arrows");
  for (int x = 0; x < kWidth; ++x) {
    for (int y = 0; y < kHeight; ++y) {
      const int tip = 8 + std::abs(y - kHeight / 2) * 1;  // the arrow's edge runs back from its tip
      const bool lit = x >= tip && x < tip + 7;
      picture->SetPixel(x, y, lit ? platform::Color{1, 0.78f, 0.1f, 1} : platform::Color{0.05f, 0.05f, 0.06f, 1});
    }
  }
  picture->Apply();
  return picture;
}

kit::MeshData ArrowBoardMesh() {
  kit::MeshData m;
  const glm::vec2 half = kBoardSize / 2.f;
  // The face, towards -z, its u running along +x; and the same seen from behind.
  const float u = static_cast<float>(kArrowsOnBoard);
  for (float facing : {-1.f, 1.f}) {
    const std::uint32_t a = m.AddVertex({-half.x, 0, 0}, {0, 0, facing}, {0, 0});
    const std::uint32_t b = m.AddVertex({-half.x, kBoardSize.y, 0}, {0, 0, facing}, {0, 1});
    const std::uint32_t c = m.AddVertex({half.x, kBoardSize.y, 0}, {0, 0, facing}, {u, 1});
    const std::uint32_t d = m.AddVertex({half.x, 0, 0}, {0, 0, facing}, {u, 0});
    if (facing < 0) {
      m.AddQuad(0, a, b, c, d);
    } else {
      m.AddQuad(0, d, c, b, a);
    }
  }
  return m;
}

// A lit board before the station's entrance, its arrows running towards the forecourt.
void AddArrowBoard(World& world, const Highway& h) {
  if (h.row.station <= 0) return;
  const float s = h.station_s - Highway::kStationLength / 2 - kBoardBefore;
  if (s < 0) return;
  const CourseFrame f = h.course.At(s);
  const glm::vec3 at = f.Beside(h.station_side * (h.half_width + Highway::kVerge - 1));
  Object& board = world.CreateObject("ArrowBoard");
  // Seen from the oncoming driver's side, its arrows point (and run) towards the station: its front or its back
  // shows, whichever faces the driver, and the back shows the picture mirrored.
  glm::vec3 along = f.forward;
  along.y = 0;
  board.transform().SetPositionAndRotation({at.x, h.ground.Height(at.x, at.z), at.z},
                                           platform::LookRotation(-h.station_side * glm::normalize(along)));
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Material>(kArrowsMaterial)) {
    resources.AddAsset<platform::Material>(kArrowsMaterial, [&world] {
      auto material = std::make_shared<platform::Material>(SharedShader(world, "unlit"));
      material->SetMainTexture(ArrowPicture());
      return material;
    });
  }
  auto material = resources.Load<platform::Material>(kArrowsMaterial);
  Object& face = world.CreateObject("Arrows", &board.transform());
  face.transform().SetLocalPosition({0, kBoardHeight, 0});
  auto& renderer = face.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = SharedPropMesh(resources, kArrowBoardMesh, ArrowBoardMesh);
  renderer.SetSharedMaterial(material);
  renderer.castShadows = false;
  auto& scroll = face.AddComponent<KorMoveTexture2D>();
  scroll.moveTextureMaterials = {material};
  scroll.speed = {kArrowsSpeed, 0};
  for (float x : {-kBoardSize.x / 2 + 0.2f, kBoardSize.x / 2 - 0.2f}) {
    kit::MeshData post = kit::Cylinder(0.05f, kBoardHeight + kBoardSize.y, 8);
    kit::PaintVertices(post, kGrey);
    Object& leg =
        PlaceMesh(world, "Post",
                  kit::Transformed(post, glm::translate(glm::mat4(1), {x, (kBoardHeight + kBoardSize.y) / 2, 0.05f})),
                  {RoadMaterial(world, kPropsMaterial)}, &board);
    (void)leg;
  }
}

// --- Fences ---

// Before each house, across its front garden, with a gap for the gate.
void AddGardenFences(World& world, const Highway& h, Object& parent) {
  for (const House& house : h.houses) {
    const float yaw = glm::radians(house.yaw);
    const glm::vec2 front{std::sin(yaw), std::cos(yaw)}, along{std::cos(yaw), -std::sin(yaw)};
    const glm::vec2 middle = glm::vec2(house.position.x, house.position.z) + front * (house.size.z / 2 + kGardenDepth);
    const float half = house.size.x / 2 + 3;
    const int pieces = static_cast<int>(2 * half / kFencePieceLength);
    AddFenceRun(world, h, middle - along * half, middle + along * half, parent, pieces / 2);
  }
}

// A stretch of fence just beyond the verge, where the fields begin, following the road.
void AddVergeFence(World& world, const Highway& h, Seeded& random, float side, Object& parent) {
  const float s0 = random.Range(0.1f, 0.8f) * h.course.length();
  const float across = side * (h.half_width + Highway::kVerge + 0.7f);
  for (float s = s0; s < std::min(s0 + kVergeFenceLength, h.course.length()); s += kFencePieceLength) {
    const CourseFrame f = h.course.At(s + kFencePieceLength / 2);
    const glm::vec3 at = f.Beside(across);
    if (h.ground.Occupied(at.x, at.z, 1)) continue;
    const float yaw = glm::degrees(std::atan2(-f.forward.x, f.forward.z)) - 90;
    AddFencePiece(world, {at.x, h.ground.Height(at.x, at.z), at.z}, yaw, parent);
  }
}

// Rows of fence across the test ground's far end, to drive through.
void AddTestGroundFences(World& world, const Highway& h, Object& parent) {
  const TestGroundArea area = PlaygroundArea(h);
  for (int row = 0; row < 3; ++row) {
    const float z = area.centre.y + area.half.y - 70 + 25.f * static_cast<float>(row);
    const float x0 = area.centre.x + 50 - 12.f * static_cast<float>(row);
    AddFenceRun(world, h, {x0, z}, {x0 + 30, z}, parent);
  }
}

}  // namespace

void AddMovingProps(World& world, const Highway& h) {
  Seeded random(h.row.seed * 7919u + 17u);
  AddBoats(world, h, random);
  AddArrowBoard(world, h);
  Object& fences = world.CreateObject("Fences");
  if (h.row.name == kTestGroundScene) {
    AddTestGroundFences(world, h, fences);
    return;
  }
  AddGardenFences(world, h, fences);
  AddVergeFence(world, h, random, random.Chance(0.5f) ? 1.f : -1.f, fences);
  if (h.row.seed % 3 != 0) AddPowerLine(world, h, -h.station_side);
  if (h.row.seed % 4 == 1) AddTurbines(world, h, random);
  if (std::find(kFlightRoutes.begin(), kFlightRoutes.end(), h.row.name) != kFlightRoutes.end()) AddFlight(world, h);
}

}  // namespace talvyn::content
