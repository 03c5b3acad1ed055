// The room maps' animals and their ball: up to three hens in a fenced yard with two gateways that a car drives
// through (the hens wander in straight lines and turn at whatever stands a metre ahead, so the fence keeps them
// at hand), the catch sounds on "AudioManager", and a big panelled football that the cars push about.
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/backgrounds/scenery.h"
#include "content/cars/car_looks_materials.h"
#include "content/game/layers.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/room_games/chicken_figure.h"
#include "content/room_games/room_games.h"
#include "content/sounds/critter_sounds.h"
#include "online/room/games/audio_manager.h"
#include "online/room/games/chicken.h"
#include "online/room/games/soccer_ball.h"
#include "online/room/talvyn_network_manager.h"
#include "platform/math/rotation.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::room_games {

namespace {

using platform::Object;

// --- The chickens ---

constexpr float kCatchRadius = 0.7f;   // m: the chicken's trigger, big enough for a bumper to find it
constexpr float kCatchHeight = 0.35f;  // m: the trigger's centre above the feet

void AddChicken(Object& race, int id, glm::vec3 spot) {
  platform::World& world = race.world();
  Object& chicken = world.CreateObject("chicken" + std::to_string(id), &race.transform());
  chicken.transform().SetPosition(spot);
  chicken.transform().SetRotation(platform::AngleAxis(static_cast<float>(world.random().Range(0, 360)), {0, 1, 0}));
  BuildChickenFigure(chicken);
  auto& trigger = chicken.AddComponent<platform::SphereCollider>();
  trigger.SetRadius(kCatchRadius);
  trigger.SetCenter({0, kCatchHeight, 0});
  trigger.SetIsTrigger(true);
  auto& hen = chicken.AddComponent<Chicken>();
  hen.id = static_cast<std::uint8_t>(id);
  hen.mode = Chicken::ChickenMode::OnlineShadow;  // the room server runs the master
}

void AddAudioManager(Object& race) {
  Object& holder = race.world().CreateObject(AudioManager::kObjectName, &race.transform());
  holder.AddComponent<AudioManager>().sounds = CatchSounds(race.world());
}

// --- The yard ---

constexpr float kFenceHeight = 0.95f;  // m: above where a jumping hen looks ahead
constexpr float kFenceThickness = 0.1f;
constexpr float kPanel = 2.4f;       // m of fence between two posts
constexpr float kYardMargin = 7;     // m from the outermost hen to the fence
constexpr float kSmallestYard = 10;  // m of radius
constexpr float kGateway = 6.5f;     // m across each gateway
constexpr float kScreenOut = 4.5f;   // m from the fence out to the screen before each gateway
constexpr float kScreenLength = 10;  // m

struct FencePanel {
  glm::vec3 centre;  // in the yard's axes, on the ground
  glm::vec3 along;   // unit
  float length;
};

std::vector<FencePanel> YardFence(float radius) {
  std::vector<FencePanel> panels;
  const int count = std::max(12, static_cast<int>(std::ceil(glm::two_pi<float>() * radius / kPanel)));
  const float step = glm::two_pi<float>() / static_cast<float>(count);
  const float chord = 2 * radius * std::sin(step / 2);
  for (int i = 0; i < count; ++i) {
    const float a = (static_cast<float>(i) + 0.5f) * step;
    const glm::vec3 centre = radius * std::cos(step / 2) * glm::vec3(std::cos(a), 0, std::sin(a));
    // The gateways face +x and -x.
    if (std::abs(centre.z) < kGateway / 2 + chord / 2) continue;
    panels.push_back({centre, {-std::sin(a), 0, std::cos(a)}, chord});
  }
  for (float side : {-1.0f, 1.0f}) {
    panels.push_back({{side * (radius + kScreenOut), 0, 0}, {0, 0, 1}, kScreenLength});
  }
  return panels;
}

glm::mat4 PanelPlacement(const FencePanel& panel, float height) {
  return glm::translate(glm::mat4(1), panel.centre + glm::vec3(0, height, 0)) *
         glm::mat4_cast(platform::LookRotation(panel.along));
}

enum YardSlot { kBoards, kPosts, kStraw, kEarth, kYardSlots };

kit::MeshData YardMesh(float radius) {
  backgrounds::Scenery s;
  for (const FencePanel& panel : YardFence(radius)) {
    s.Add(kBoards, kit::Box({kFenceThickness, kFenceHeight - 0.1f, panel.length - 0.1f}),
          PanelPlacement(panel, kFenceHeight / 2));
    s.Add(kPosts, kit::Box({kFenceThickness * 1.6f, 0.08f, panel.length}), PanelPlacement(panel, kFenceHeight));
    for (float end : {-0.5f, 0.5f}) {
      s.Post(kPosts, 0.06f, kFenceHeight + 0.1f, panel.centre + panel.along * (panel.length * end));
    }
  }
  // A few bales of straw and a feeding trough by the fence.
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(100.0f + 25.0f * static_cast<float>(i));
    s.Box(kStraw, {1.1f, 0.45f, 0.55f}, {(radius - 1.5f) * std::cos(a), 0.225f, (radius - 1.5f) * std::sin(a)},
          -glm::degrees(a));
  }
  s.Box(kPosts, {0.5f, 0.25f, 2.2f}, {0, 0.125f, -(radius - 1.6f)}, 90);
  // Scratched earth inside the fence, a hair above the ground it lies on.
  s.Add(kEarth, kit::Cylinder(radius - 0.1f, 0.01f, 48), glm::translate(glm::mat4(1), {0, 0.005f, 0}));
  return std::move(s.mesh());
}

void AddYard(Object& race, std::span<const glm::vec3> spots) {
  platform::World& world = race.world();
  glm::vec3 centre{0};
  for (glm::vec3 spot : spots) centre += spot / static_cast<float>(spots.size());
  float radius = kSmallestYard;
  for (glm::vec3 spot : spots) radius = std::max(radius, glm::distance(spot, centre) + kYardMargin);
  radius = std::ceil(radius);

  Object& yard = world.CreateObject("ChickenYard", &race.transform());
  yard.transform().SetPosition(centre);
  const std::vector<backgrounds::Finish> finishes = {
      {.colour = {0.62f, 0.45f, 0.28f, 1}, .gloss = 0.05f},
      {.colour = {0.42f, 0.3f, 0.19f, 1}, .gloss = 0.05f},
      {.colour = {0.9f, 0.78f, 0.42f, 1}},
      {.colour = {0.5f, 0.4f, 0.28f, 1}},
  };
  const std::string mesh = "Race/ChickenYard/Meshes/r" + std::to_string(static_cast<int>(radius));
  backgrounds::AddScenery(
      yard, "Fence", mesh, [radius] { return YardMesh(radius); }, finishes);
  // Solid boards that the hens see and the cars meet.
  for (const FencePanel& panel : YardFence(radius)) {
    Object& part = world.CreateObject("FencePanel", &yard.transform());
    part.SetLayer(kDefaultLayer);
    part.transform().SetLocalPosition(panel.centre + glm::vec3(0, kFenceHeight / 2, 0));
    part.transform().SetLocalRotation(platform::LookRotation(panel.along));
    part.AddComponent<platform::BoxCollider>().SetSize({kFenceThickness, kFenceHeight, panel.length});
  }
}

// --- The ball ---

constexpr const char* kBallModel = "Race/Ball/Model";
constexpr float kBallRadius = 0.75f;  // m: about a bumper's height, so that a car meets it squarely
constexpr float kBallMass = 30;       // kg: light enough to fly, heavy enough not to be swatted away
constexpr float kBallDrag = 0.15f;    // 1/s
constexpr float kBallSpinDrag = 0.4f;
constexpr int kPanelCount = 12;  // the black pentagons, one over each corner of an icosahedron

// Directions of the pentagons: the corners of an icosahedron.
std::array<glm::vec3, kPanelCount> PentagonCentres() {
  const float g = (1 + std::sqrt(5.0f)) / 2;
  std::array<glm::vec3, kPanelCount> c = {{{-1, g, 0},
                                           {1, g, 0},
                                           {-1, -g, 0},
                                           {1, -g, 0},
                                           {0, -1, g},
                                           {0, 1, g},
                                           {0, -1, -g},
                                           {0, 1, -g},
                                           {g, 0, -1},
                                           {g, 0, 1},
                                           {-g, 0, -1},
                                           {-g, 0, 1}}};
  for (glm::vec3& v : c) v = glm::normalize(v);
  return c;
}

kit::MeshData BallMesh() {
  kit::MeshData ball = kit::Sphere(kBallRadius, 72, 36);
  const auto centres = PentagonCentres();
  constexpr float kPentagon = 0.944f;  // cos of the angle out to a pentagon's edge, about 19 degrees
  constexpr float kSeam = 0.9985f;     // how near two panels' pulls must be for the seam between them
  for (std::size_t v = 0; v < ball.positions.size(); ++v) {
    const glm::vec3 d = glm::normalize(ball.positions[v]);
    float best = -2, second = -2;
    for (const glm::vec3& c : centres) {
      const float dot = glm::dot(d, c);
      if (dot > best) {
        second = best;
        best = dot;
      } else {
        second = std::max(second, dot);
      }
    }
    platform::Color colour = best > kPentagon ? platform::Color{0.07f, 0.07f, 0.08f, 1} : platform::kWhite;
    // The white hexagons' seams run where two pentagons pull equally.
    if (best <= kPentagon && second / best > kSeam) colour = {0.6f, 0.6f, 0.62f, 1};
    ball.colours[v] = colour;
  }
  return ball;
}

void BuildBallModel(Object& root) {
  platform::World& world = root.world();
  auto& resources = world.resources();
  if (!resources.HasAsset<platform::Mesh>("Race/Ball/Meshes/ball")) {
    resources.AddAsset<platform::Mesh>("Race/Ball/Meshes/ball", [] { return kit::ToMesh(BallMesh(), "ball"); });
  }
  auto material = std::make_shared<platform::Material>(SharedShader(world, "lit"));
  material->EnableKeyword("VERTEX_COLOR");
  auto& renderer = root.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = resources.Load<platform::Mesh>("Race/Ball/Meshes/ball");
  renderer.SetSharedMaterial(std::move(material));
}

}  // namespace

void AddChickens(platform::Object& race, std::span<const glm::vec3> spots) {
  if (spots.empty()) return;
  const std::size_t count = std::min<std::size_t>(spots.size(), TalvynNetworkManager::kChickens);
  for (std::size_t i = 0; i < count; ++i) AddChicken(race, static_cast<int>(i), spots[i]);
  AddYard(race, spots.first(count));
  AddAudioManager(race);
}

void AddBall(platform::Object& race, glm::vec3 at) {
  platform::World& world = race.world();
  if (!world.resources().FindTemplate(kBallModel)) world.resources().AddTemplate(kBallModel, BuildBallModel);
  Object& ball = world.CreateObject("SoccerBall", &race.transform());
  ball.SetLayer(kDefaultLayer);
  ball.transform().SetPosition(at + glm::vec3(0, kBallRadius, 0));
  auto& body = ball.AddComponent<platform::Rigidbody>();
  body.SetMass(kBallMass);
  body.SetDrag(kBallDrag);
  body.SetAngularDrag(kBallSpinDrag);
  body.SetInterpolation(platform::RigidbodyInterpolation::kInterpolate);
  auto& sphere = ball.AddComponent<platform::SphereCollider>();
  sphere.SetRadius(kBallRadius);
  sphere.SetSharedMaterial(std::make_shared<platform::PhysicMaterial>(
      platform::PhysicMaterial{.name = "ball", .dynamicFriction = 0.5f, .staticFriction = 0.5f, .bounciness = 0.6f}));
  ball.AddComponent<SoccerBall>().model = kBallModel;
}

}  // namespace talvyn::content::room_games
