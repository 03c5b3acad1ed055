/*
 * Builds the scene the traffic tests run in and steps it frame by frame. The constructor lays down
 * ground, a level holder, an optional player car and a row of navs, then runs one frame in editing
 * mode so that the road builds itself; traffic waits for Activate. After that Frames moves time
 * on, pushing the player car at the velocity DrivePlayer stored, and Cars gathers the valid
 * vehicles from under the shared vehicles object.
 */
#include "traffic_world.h"

#include "platform/math/rotation.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "world/traffic/kor_nav.h"

namespace traffic_test {
namespace {

constexpr const char* kLaneNames[4] = {"LaneForward0", "LaneForward1", "LaneBack0", "LaneBack1"};
constexpr float kGroundSize = 20000;             // m
constexpr glm::vec3 kCarSize{1.8f, 1.4f, 4.4f};  // m

}  // namespace

// The body reads setUp because set_up has been moved from. The level must exist before
// BuildPlayer, which stores the car in it.
TrafficWorld::TrafficWorld(RoadSetUp set_up) : setUp(std::move(set_up)), world(platform::WorldOptions{.seed = 7}) {
  world.time().fixedDeltaTime = kStep;
  world.settings().SetInt("TrafficDensity", setUp.density);
  world.physics().SetLayerName(kPlayerLayer, "Player");
  AddTemplate("Traffic/Test", 60, 90);
  BuildGround();
  world.CreateObject(talvyn::KorRoad::kAllVehiclesName);
  auto& control = world.CreateObject("GameControl");
  level = &control.AddComponent<FakeLevel>();
  if (setUp.player) BuildPlayer();
  BuildRoad();
}

void TrafficWorld::AddTemplate(const std::string& path, float min_kmh, float max_kmh, float power) {
  // Captured by value, as the builder may run after this call has returned.
  world.resources().AddTemplate(path, [min_kmh, max_kmh, power](platform::Object& root) {
    root.SetLayer(talvyn::KorRoad::kTrafficLayer);
    root.AddComponent<platform::BoxCollider>().SetSize(kCarSize);
    auto& car = root.AddComponent<talvyn::KorTrafficCar>();
    car.min_speed_kmh = min_kmh;
    car.max_speed_kmh = max_kmh;
    car.power = power;
    car.mass = 1400;
    auto& light = root.world().CreateObject("HeadLight", &root.transform());
    car.lights.emplace_back(&light.transform());
    for (auto* side : {&car.left_lights, &car.right_lights}) {
      auto& hazard = root.world().CreateObject("Hazard", &root.transform());
      hazard.SetActive(false);
      side->emplace_back(&hazard.transform());
    }
  });
}

void TrafficWorld::BuildGround() {
  auto& ground = world.CreateObject("Ground");
  ground.SetLayer(talvyn::KorRoad::kTerrainLayer);
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<platform::BoxCollider>().SetSize({kGroundSize, 1, kGroundSize});
}

void TrafficWorld::BuildPlayer() {
  player = &world.CreateObject("PlayerCar");
  player->SetTag("Player");
  player->SetLayer(kPlayerLayer);
  player->transform().SetPosition(setUp.playerAt);
  player->AddComponent<platform::BoxCollider>().SetSize(kCarSize);
  playerBody = &player->AddComponent<platform::Rigidbody>();
  playerBody->SetMass(1200);
  // Without gravity the car keeps the height it was placed at: the default 0.7 m is half its 1.4 m
  // box, so its underside is level with the ground's top at y = 0.
  playerBody->SetUseGravity(false);
  level->car = player;
}

glm::vec3 TrafficWorld::Tangent(int nav) const {
  if (setUp.shape == Shape::kStraight) return {0, 0, 1};
  float angle = nav * setUp.spacing / setUp.radius;  // rad turned to the right
  return {std::sin(angle), 0, std::cos(angle)};
}

// The arc starts at the origin heading along +z and turns about (radius, 0, 0). Distance over
// radius gives the angle: with 50 m spacing and a 400 m radius, nav 8 is at 1 rad, about x = 184,
// z = 337.
glm::vec3 TrafficWorld::NavAt(int nav) const {
  if (setUp.shape == Shape::kStraight) return {0, 0, nav * setUp.spacing};
  float angle = nav * setUp.spacing / setUp.radius;
  return {setUp.radius * (1 - std::cos(angle)), 0, setUp.radius * std::sin(angle)};
}

glm::vec3 TrafficWorld::LaneAt(int nav, int lane) const {
  // Up cross forward points right: for a tangent of +z it is +x, so lane 2 of nav 0 lies at x =
  // -1.75.
  glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), Tangent(nav));
  return NavAt(nav) + right * kLaneOffsets[lane];
}

// The navs are laid out, then chained and given their lanes by the road's own building routine, as a scene
// editor would.
void TrafficWorld::BuildRoad() {
  auto& road_object = world.CreateObject("Road1");
  for (int i = 0; i < setUp.navs; ++i) {
    // Names count down while the navs are made in road order: of 40, the first is N39 until it is
    // renamed and the last is N0.
    auto& nav = world.CreateObject("N" + std::to_string(setUp.navs - 1 - i), &road_object.transform());
    nav.transform().SetPositionAndRotation(NavAt(i), platform::LookRotation(Tangent(i)));
    nav.AddComponent<talvyn::KorNav>().Speed_Limit = setUp.speedLimit;
    if (i != 0) continue;
    nav.SetName("Nav0");
    for (int lane = 0; lane < 4; ++lane) {
      auto& point = world.CreateObject(kLaneNames[lane], &nav.transform());
      point.transform().SetLocalPosition({kLaneOffsets[lane], 0, 0});
    }
  }
  road = &road_object.AddComponent<talvyn::KorRoad>();
  road->vehicle_sample = setUp.templates;
  road->VehicleAddInterval = 0.5f;
  road->editing = true;
  road->CreateRoadFromNavs = true;
  // The road is built during this frame, so both flags must be set before it and editing cleared
  // before the traffic runs.
  world.RunFrame(kStep);
  road->editing = false;
}

void TrafficWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (playerBody) {
      // Set again before each frame, so a knock or a contact cannot slow or turn the car for
      // longer than one frame.
      playerBody->SetVelocity(playerVelocity);
      playerBody->SetAngularVelocity(glm::vec3(0));
    }
    world.RunFrame(kStep);
  }
}

std::vector<talvyn::KorTrafficCar*> TrafficWorld::Cars() const {
  std::vector<talvyn::KorTrafficCar*> cars;
  platform::Object* all = world.Find(talvyn::KorRoad::kAllVehiclesName);
  for (platform::Transform* child : all->transform().children()) {
    auto* car = child->object().GetComponent<talvyn::KorTrafficCar>();
    if (car && car->valid) cars.push_back(car);
  }
  return cars;
}

}  // namespace traffic_test
