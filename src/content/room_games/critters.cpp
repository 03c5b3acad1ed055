// The room maps' animals and their ball: up to three hens in a fenced yard whose gate a lock works (the hens
// wander in straight lines and turn at whatever stands a metre ahead, so the fence keeps them at hand while the
// gate is shut; a player opens it to drive in, and whoever leaves it open lets them out), the catch sounds on
// "AudioManager", and a big panelled football that the cars push about.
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

constexpr float kYardMargin = 7;     // m from the outermost hen to the fence
constexpr float kSmallestYard = 10;  // m from the middle to a corner of the fence
constexpr int kYardSides = 8;
constexpr int kYardGate = 0;                   // the maps number their own gates from 1
constexpr float kGateway = 8;                  // m across the gateway: a car comes through with room to spare
constexpr glm::vec3 kLockBeside{3, 0, -8.5f};  // where the lock's post stands from the gateway: out and to the side

struct Yard {
  glm::vec3 centre{0};
  float radius = kSmallestYard;  // m to a corner
};

Yard PlanYard(std::span<const glm::vec3> spots) {
  Yard yard;
  for (glm::vec3 spot : spots) yard.centre += spot / static_cast<float>(spots.size());
  for (glm::vec3 spot : spots) yard.radius = std::max(yard.radius, glm::distance(spot, yard.centre) + kYardMargin);
  yard.radius = std::ceil(yard.radius);
  return yard;
}

glm::vec3 Corner(const Yard& yard, int k) {
  const float a = glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / kYardSides;
  return yard.centre + yard.radius * glm::vec3(std::cos(a), 0, std::sin(a));
}

// The yard's gateway faces +x and is closed by a swing gate whose lock stands outside. Going in, a car drives
// towards -x, so the fence runs from the gateway's +z post round by +z, -x and -z to its -z post.
room_games::Gate YardGate(const Yard& yard) {
  room_games::Gate gate;
  gate.at = yard.centre + glm::vec3(yard.radius * std::cos(glm::pi<float>() / kYardSides), 0, 0);
  gate.heading = 270;
  gate.width = kGateway;
  gate.kind = room_games::Gate::Kind::kSwing;
  gate.lock = gate.at + kLockBeside;
  for (int k = 0; k < kYardSides; ++k) gate.fence.push_back(Corner(yard, k));
  return gate;
}

enum YardSlot { kStraw, kWood, kEarth, kYardSlots };

// What the yard holds besides its fence: scratched earth, a few straw bales and a feeding trough.
kit::MeshData YardMesh(float radius) {
  backgrounds::Scenery s;
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(100.0f + 25.0f * static_cast<float>(i));
    s.Box(kStraw, {1.1f, 0.45f, 0.55f}, {(radius - 2.5f) * std::cos(a), 0.225f, (radius - 2.5f) * std::sin(a)},
          -glm::degrees(a));
  }
  s.Box(kWood, {0.5f, 0.25f, 2.2f}, {-(radius - 3), 0.125f, 0});
  // A hair above the ground it lies on.
  s.Add(kEarth, kit::Cylinder(radius - 0.5f, 0.01f, kYardSides),
        glm::translate(glm::mat4(1), {0, 0.005f, 0}) *
            glm::rotate(glm::mat4(1), glm::pi<float>() / kYardSides, {0, 1, 0}));
  return std::move(s.mesh());
}

void AddYard(Object& race, std::span<const glm::vec3> spots) {
  const Yard yard = PlanYard(spots);
  AddGate(race, kYardGate, YardGate(yard));
  Object& inside = race.world().CreateObject("ChickenYard", &race.transform());
  inside.transform().SetPosition(yard.centre);
  const std::vector<backgrounds::Finish> finishes = {
      {.colour = {0.9f, 0.78f, 0.42f, 1}},
      {.colour = {0.42f, 0.3f, 0.19f, 1}, .gloss = 0.05f},
      {.colour = {0.5f, 0.4f, 0.28f, 1}},
  };
  const std::string mesh = "Race/ChickenYard/Meshes/r" + std::to_string(static_cast<int>(yard.radius));
  const float radius = yard.radius;
  backgrounds::AddScenery(
      inside, "Look", mesh, [radius] { return YardMesh(radius); }, finishes);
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
