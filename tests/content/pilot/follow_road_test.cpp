// The pilot's `follow-road` drives the default car with the keyboard along small roads, each nav point with two
// lanes each way, under the real level controller and HUD: round a bend (a straight, a long right-hand bend and
// a straight after it), and down a long straight at highway speed.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "content/cars/car_template.h"
#include "content/hud/hud_canvas.h"
#include "content/pilot/pilot.h"
#include "content/pilot/road_follower.h"
#include "content/pilot/script.h"
#include "content/scenes/scene_core.h"
#include "core/game/game_scope.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/math/rotation.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/game_control.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn::pilot {
namespace {

constexpr float kLeadIn = 80;                                     // m of straight before the bend
constexpr float kRadius = 150;                                    // m, of the road's middle through the bend
constexpr float kBendAngle = 2.1f;                                // rad, about 120 degrees to the right
constexpr float kLeadOut = 300;                                   // m of straight after it
constexpr float kNavSpacing = 10;                                 // m along the road's middle
constexpr float kLaneOffsets[] = {1.75f, 5.25f, -1.75f, -5.25f};  // m right of the middle
constexpr const char* kLaneNames[] = {"LaneForward0", "LaneForward1", "LaneBack0", "LaneBack1"};
constexpr float kGroundSize = 3000;  // m
constexpr float kFrame = Pilot::kFrameSeconds;

// The road's middle and heading `s` metres along it, from the start at the origin heading +z.
struct RoadPoint {
  glm::vec3 at;
  glm::vec3 heading;
};
struct RoadShape {
  RoadPoint (*along)(float s);
  float length;  // m
};

RoadPoint AlongRoad(float s) {
  if (s <= kLeadIn) return {{0, 0, s}, {0, 0, 1}};
  const float bend = std::min((s - kLeadIn) / kRadius, kBendAngle);
  const glm::vec3 heading{std::sin(bend), 0, std::cos(bend)};
  const glm::vec3 in_bend{kRadius * (1 - std::cos(bend)), 0, kLeadIn + kRadius * std::sin(bend)};
  return {in_bend + heading * std::max(s - kLeadIn - kRadius * kBendAngle, 0.0f), heading};
}
constexpr float kRoadLength = kLeadIn + kRadius * kBendAngle + kLeadOut;  // m
constexpr RoadShape kBend{AlongRoad, kRoadLength};

RoadPoint AlongStraight(float s) { return {{0, 0, s}, {0, 0, 1}}; }
constexpr RoadShape kStraight{AlongStraight, 1200};

void BuildRoad(platform::World& world, const RoadShape& shape) {
  auto& road_object = world.CreateObject("Road1");
  auto& road = road_object.AddComponent<KorRoad>();
  for (int i = 0; i * kNavSpacing <= shape.length; ++i) {
    const RoadPoint point = shape.along(i * kNavSpacing);
    auto& nav = world.CreateObject("Nav" + std::to_string(i), &road_object.transform());
    nav.transform().SetPositionAndRotation(point.at, platform::LookRotation(point.heading));
    auto& kor_nav = nav.AddComponent<KorNav>();
    for (int lane = 0; lane < 4; ++lane) {
      auto& lane_point = world.CreateObject(kLaneNames[lane], &nav.transform());
      lane_point.transform().SetLocalPosition({kLaneOffsets[lane], 0, 0});
      kor_nav.lanes.emplace_back(&lane_point.transform());
    }
    road.Navs.emplace_back(&nav.transform());
    road.ENavs.emplace_back(&kor_nav);
  }
  road.lanesCount = 4;
  road.LanesDirection = {1, 1, -1, -1};
}

// The lane the car is put on, the inner forward one, as the test measures it.
LaneCourse StartLane(const RoadShape& shape) {
  std::vector<glm::vec3> points;
  for (float s = 0; s <= shape.length; s += 1) {
    const RoadPoint point = shape.along(s);
    points.push_back(point.at + glm::cross(glm::vec3(0, 1, 0), point.heading) * kLaneOffsets[0]);
  }
  return LaneCourse(std::move(points));
}

// Traffic templates: a box of a small van that keeps to 30 km/h, and one that stands where it is put.
constexpr const char* kSlowVan = "Traffic/SlowVan";
constexpr float kVanKmh = 30;
constexpr const char* kStandingVan = "Traffic/StandingVan";
void RegisterVan(platform::World& world, const char* name, float kmh) {
  world.resources().AddTemplate(name, [kmh](platform::Object& root) {
    root.SetLayer(KorRoad::kTrafficLayer);
    root.AddComponent<platform::BoxCollider>().SetSize({1.8f, 1.6f, 4.6f});
    auto& car = root.AddComponent<KorTrafficCar>();
    car.min_speed_kmh = car.max_speed_kmh = kmh;
    car.power = 100;
    car.mass = 1400;
    car.lights.emplace_back(&root.world().CreateObject("HeadLight", &root.transform()).transform());
    for (auto* side : {&car.left_lights, &car.right_lights}) {
      auto& hazard = root.world().CreateObject("Hazard", &root.transform());
      hazard.SetActive(false);
      side->emplace_back(&hazard.transform());
    }
  });
}

// The road with the car put down on it, `start_offset` metres right of the middle of its inner forward lane.
void BuildRoadScene(platform::World& world, const RoadShape& shape, float start_offset) {
  content::PlaceHud(world, content::BuildSceneCore(world));
  auto& ground = world.CreateObject("Ground");
  ground.SetLayer(KorRoad::kTerrainLayer);
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<platform::BoxCollider>().SetSize({kGroundSize, 1, kGroundSize});
  world.CreateObject(KorRoad::kAllVehiclesName);
  world.CreateObject("StartPos").transform().SetPosition({kLaneOffsets[0] + start_offset, 0.2f, 5});
  BuildRoad(world, shape);
  world.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
}

// Takes, every frame, how far the car stands from its lane and how far it has come along the road.
class LaneWatch : public platform::Component {
 public:
  void Update() override {
    auto* car = world().FindObjectOfType<AxisCarController>();
    if (!car) return;
    const glm::vec3 at = car->transform().position();
    if (!started) start = at;
    started = true;
    // The car first settles on its wheels and pulls away.
    if (glm::length(at - start) > settled) worst = std::max(worst, std::abs(lane.Offset(at)));
    last = at;
  }
  float settled = 15;  // m
  bool started = false;
  glm::vec3 start{0};
  LaneCourse lane = StartLane(kBend);
  float worst = 0;  // m
  glm::vec3 last{0};
};

// On the straight the car starts this far off its lane, m, and is watched once it has come this far, m.
constexpr float kStraightStartOffset = 1.5f;
constexpr float kStraightSettled = 150;

class FollowRoad : public testing::Test {
 protected:
  FollowRoad() {
    std::string error;
    app = platform::Application::Open({.world = {.seed = 3}, .draw = false, .sound = false}, error);
    scope = std::make_unique<GameScope>(app->world());
    platform::World& world = app->world();
    content::RegisterCarTemplates(world);
    content::RegisterHud(world);
    RegisterVan(world, kSlowVan, kVanKmh);
    RegisterVan(world, kStandingVan, 0);
    world.resources().AddScene("bend", [this](platform::World& scene) {
      BuildRoadScene(scene, kBend, 0);
      watch = &scene.CreateObject("Watch").AddComponent<LaneWatch>();
    });
    world.resources().AddScene("straight", [this](platform::World& scene) {
      BuildRoadScene(scene, kStraight, kStraightStartOffset);
      watch = &scene.CreateObject("Watch").AddComponent<LaneWatch>();
      watch->lane = StartLane(kStraight);
      watch->settled = kStraightSettled;
    });
    world.resources().AddScene("elsewhere", [](platform::World& scene) { scene.CreateObject("Elsewhere"); });
    world.resources().AddScene("field", [](platform::World& scene) {
      content::PlaceHud(scene, content::BuildSceneCore(scene));
      scene.CreateObject(GameControl::kObjectName).AddComponent<GameControl>();
      scene.CreateObject("StartPos");
    });
  }

  // Runs the script; the failure's text, empty when every step was done.
  std::string Play(const std::string& script) {
    const ParsedScript parsed = ParseScript(script);
    EXPECT_FALSE(parsed.error);
    std::ostringstream out;
    Pilot pilot(*app, out);
    std::string error;
    return pilot.Run(parsed.steps, error) == 0 ? std::string() : error;
  }
  // Drives the bend with the road's own traffic, one van of this kind 60 m ahead in the car's lane at the
  // start; the van, if it is still there.
  platform::Handle<KorTrafficCar> DriveBehindVan(const char* kind, const std::string& drive) {
    const platform::Handle<KorTrafficCar> van = StartWithVanAhead(kind);
    EXPECT_TRUE(van) << "no van was made";
    if (van) {
      EXPECT_EQ(Play(drive), "");
    }
    return van;
  }
  platform::Handle<KorTrafficCar> StartWithVanAhead(const char* kind) {
    app->world().settings().SetInt("TrafficDensity", 0);
    if (!Play("start bend\n").empty()) return {};
    auto* road = app->world().Find<KorRoad>("Road1");
    road->vehicle_sample = {kind};
    for (KorTrafficCar* car : app->world().FindObjectsOfType<KorTrafficCar>()) car->DestroyCar();
    road->AddVehicle(6, 0);
    if (!Play("wait 0.1\n").empty()) return {};
    // The ring far ahead may have made others since.
    for (KorTrafficCar* car : app->world().FindObjectsOfType<KorTrafficCar>()) {
      if (glm::length(car->transform().position() - AlongRoad(60).at) < 5) return platform::Handle<KorTrafficCar>(car);
    }
    return {};
  }
  AxisCarController* Car() { return app->world().FindObjectOfType<AxisCarController>(); }
  float ForwardKmh() {
    AxisCarController* car = Car();
    return glm::dot(car->GetComponent<platform::Rigidbody>()->velocity(), car->transform().forward()) * 3.6f;
  }

  std::unique_ptr<platform::Application> app;
  std::unique_ptr<GameScope> scope;
  LaneWatch* watch = nullptr;
};

TEST_F(FollowRoad, KeepsTheCarInItsLaneRoundABendAtTheSpeedAsked) {
  ASSERT_EQ(Play("start bend\nwait 1\nfollow-road 60 32\n"), "");

  // The car came round the bend onto the straight after it, in the lane it started on.
  const float bend_end_z = kLeadIn + kRadius * std::sin(kBendAngle);
  EXPECT_LT(watch->last.z, bend_end_z) << "x " << watch->last.x;
  EXPECT_GT(watch->last.x, kRadius * (1 - std::cos(kBendAngle)));
  EXPECT_LT(watch->worst, 0.8f) << "m from the middle of its lane";  // the body stays between the lane's lines
  EXPECT_NEAR(ForwardKmh(), 60, 4);
  const glm::vec3 heading = Car()->transform().forward();
  EXPECT_GT(glm::dot(heading, AlongRoad(kRoadLength).heading), 0.98f);

  // Asked for less, it brakes down to it and keeps its lane.
  ASSERT_EQ(Play("follow-road 30 8\n"), "");
  EXPECT_NEAR(ForwardKmh(), 30, 4);
  EXPECT_LT(watch->worst, 0.8f);
}

TEST_F(FollowRoad, HoldsItsLaneWithoutWeavingAtHighwaySpeedAndGoesStraightOnPastTheLanesEnd) {
  // Put down off its lane, the car comes back to it and then holds it at speed, where the smallest steering
  // bends its path.
  ASSERT_EQ(Play("start straight\nwait 1\nfollow-road 90 40\n"), "");
  EXPECT_GT(ForwardKmh(), 80);
  EXPECT_LT(watch->last.z, kStraight.length);
  EXPECT_LT(watch->worst, 0.4f) << "m from the middle of its lane";

  // Beyond the lane's last point it slows and keeps straight on, without taking itself for stuck.
  ASSERT_EQ(Play("follow-road 90 30\n"), "");
  EXPECT_GT(watch->last.z, kStraight.length + 20);
  EXPECT_NEAR(watch->last.x, kLaneOffsets[0], 1);
  EXPECT_GT(Car()->transform().forward().z, 0.99f);
  EXPECT_GT(ForwardKmh(), 15);
  EXPECT_LT(ForwardKmh(), 30);
}

TEST_F(FollowRoad, KeepsItsDistanceBehindSlowerTraffic) {
  const platform::Handle<KorTrafficCar> van = DriveBehindVan(kSlowVan, "follow-road 60 25\n");
  ASSERT_TRUE(van);
  EXPECT_FALSE(van->emergency) << "the car ran into the van";
  EXPECT_NEAR(ForwardKmh(), kVanKmh, 5);
  const float gap = glm::length(van->transform().position() - Car()->transform().position());
  EXPECT_GT(gap, 10);
  EXPECT_LT(gap, 40);
  EXPECT_LT(watch->worst, 0.8f);
}

TEST_F(FollowRoad, PassesACarStandingInItsLaneAndGoesBackToTheLane) {
  const platform::Handle<KorTrafficCar> van = DriveBehindVan(kStandingVan, "follow-road 50 45\n");
  ASSERT_TRUE(van);
  EXPECT_FALSE(van->emergency) << "the car ran into the van";
  EXPECT_GT(StartLane(kBend).Progress(watch->last), 200) << "m along the road";
  EXPECT_LT(std::abs(StartLane(kBend).Offset(watch->last)), 0.8f) << "m from the middle of its lane";
  EXPECT_GT(ForwardKmh(), 40);
}

TEST_F(FollowRoad, TurnsRoundAfterASpinAndGoesOnTheWayItWasGoing) {
  ASSERT_EQ(Play("start bend\nwait 1\n"), "");
  // Five seconds into the drive the car is spun round where it stands.
  platform::World& world = app->world();
  glm::vec3 spun_at{0};
  world.timedCalls().Add(
      nullptr,
      [this, &spun_at] {
        AxisCarController* car = Car();
        spun_at = car->transform().position();
        car->transform().SetPositionAndRotation(spun_at + glm::vec3(0, 0.3f, 0), platform::LookRotation({0, 0, -1}));
        car->GetComponent<platform::Rigidbody>()->SetVelocity(glm::vec3(0));
      },
      world.time().time + 5, 0);

  ASSERT_EQ(Play("follow-road 40 45\n"), "");
  const LaneCourse lane = StartLane(kBend);
  ASSERT_GT(spun_at.z, 10) << "the car was not spun";
  EXPECT_GT(lane.Progress(watch->last), lane.Progress(spun_at) + 200) << "m along the road";
  // On one of the two lanes that run its way, heading along the road.
  const float offset = lane.Offset(watch->last);
  const float lane_width = kLaneOffsets[1] - kLaneOffsets[0];
  EXPECT_LT(std::min(std::abs(offset), std::abs(offset - lane_width)), 0.8f) << offset << " m right of its lane";
  const glm::vec3 road_heading = AlongRoad(lane.Progress(watch->last)).heading;
  EXPECT_GT(glm::dot(Car()->transform().forward(), road_heading), 0.95f);
}

TEST_F(FollowRoad, StartsAStalledEngineAndDrivesOff) {
  ASSERT_EQ(Play("start bend\nwait 1\n"), "");
  auto* drivetrain = Car()->GetComponent<Drivetrain>();
  // As water does to it.
  drivetrain->engineAngularVelo = 0;
  drivetrain->rpm = 0;
  ASSERT_EQ(Play("wait 1\n"), "");
  ASSERT_LT(drivetrain->rpm, 20) << "the engine did not stall";

  ASSERT_EQ(Play("follow-road 40 10\n"), "");
  EXPECT_GT(drivetrain->rpm, drivetrain->minRPM * 0.8f);
  EXPECT_GT(ForwardKmh(), 30);
  EXPECT_FALSE(app->world().input().GetKey("E")) << "the starter is still held";
}

TEST_F(FollowRoad, EndsWhenTheSceneChangesAndLetsTheKeysGo) {
  ASSERT_EQ(Play("start bend\nwait 1\nfollow-road 40 3\n"), "");
  platform::World& world = app->world();
  const double before = world.time().time;
  world.timedCalls().Add(
      nullptr, [&world] { world.LoadScene("elsewhere"); }, before + 2, 0);
  ASSERT_EQ(Play("follow-road 40 60\n"), "");
  EXPECT_EQ(world.sceneName(), "elsewhere");
  EXPECT_LT(world.time().time - before, 3);  // s: it ended when the scene went, not after the minute
  for (const char* key : {"W", "S", "A", "D"}) EXPECT_FALSE(world.input().GetKey(key)) << key;
}

TEST_F(FollowRoad, FailsWithoutACarOrARoad) {
  EXPECT_NE(Play("follow-road 60 1\n").find("line 1: follow-road: the scene has no player car"), std::string::npos);
  EXPECT_NE(Play("start field\nwait 1\nfollow-road 60 1\n").find("no road lane"), std::string::npos);
  EXPECT_NE(Play("start bend\nfollow-road fast 1\n").find("\"fast\" is not a number"), std::string::npos);
}

}  // namespace
}  // namespace talvyn::pilot
