#include "world/traffic/kor_traffic_car.h"

#include <gtest/gtest.h>

#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "traffic_world.h"
#include "world/plants/camera_facing.h"
#include "world/sky/sky.h"
#include "world/traffic/kor_nav.h"

namespace {

using talvyn::KorTrafficCar;
using traffic_test::RoadSetUp;
using traffic_test::Shape;
using traffic_test::TrafficWorld;

// A road with no cars of its own: the test makes each car.
struct EmptyRoad {
  explicit EmptyRoad(RoadSetUp setUp) : t(std::move(setUp)) {
    t.Activate();
    for (auto* car : t.Cars()) car->DestroyCar();
    t.Frames();
  }
  KorTrafficCar* Make(int nav, int lane, const std::string& model = "Traffic/Test") {
    t.road->vehicle_sample = {model};
    int id = t.road->vehId;
    t.road->AddVehicle(nav, lane);
    for (auto* car : t.Cars()) {
      if (car->id > id) return car;
    }
    return nullptr;
  }
  TrafficWorld t;
};

// How far the point lies off the lane's line in the ground plane: the straight line through the lane
// points, or the arc through them.
float OffLane(const TrafficWorld& t, glm::vec3 point, glm::vec3 from, glm::vec3 to) {
  glm::vec2 p(point.x, point.z), a(from.x, from.z), b(to.x, to.z);
  if (t.setUp.shape == Shape::kCurved) {
    glm::vec2 centre(t.setUp.radius, 0);
    return std::abs(glm::distance(p, centre) - glm::distance(a, centre));
  }
  glm::vec2 along = glm::normalize(b - a);
  glm::vec2 offset = p - a;
  return std::abs(offset.x * along.y - offset.y * along.x);
}

struct LaneRun {
  float worstOffLane = 0;  // m
  int navsPassed = 0;
  bool removedAtEnd = false;
};

// Drives one car from `nav` on `lane` until it leaves the road, watching how well it holds its lane.
LaneRun DriveLane(EmptyRoad& r, int nav, int lane) {
  LaneRun run;
  KorTrafficCar* car = r.Make(nav, lane);
  if (!car) return run;
  platform::Handle<KorTrafficCar> held(car);
  int start = car->nav;
  for (int frame = 0; frame < 20000 && held; ++frame) {
    r.t.Frames();
    if (!held || !held->valid) break;
    // The first nav is left aside: the car starts from standstill facing along the nav, not the lane.
    if (held->nav == start) continue;
    glm::vec3 from = r.t.road->NavLanePoint(held->nav, lane);
    glm::vec3 to = r.t.road->NavLanePoint(held->nextNav, lane);
    run.worstOffLane = std::max(run.worstOffLane, OffLane(r.t, held->transform().position(), from, to));
    run.navsPassed = std::abs(held->nav - start);
  }
  run.removedAtEnd = !held || !held->valid;
  return run;
}

TEST(KorTrafficCar, KeepsItsLaneOnStraightAndCurvedRoadsAndLeavesAtTheEnd) {
  struct Row {
    Shape shape;
    int nav, lane;
    int navsToGo;
  };
  for (Row row : {Row{Shape::kStraight, 1, 0, 28}, Row{Shape::kStraight, 25, 3, 25}, Row{Shape::kCurved, 1, 1, 28},
                  Row{Shape::kCurved, 28, 2, 28}}) {
    EmptyRoad r({.shape = row.shape, .navs = 30, .player = false});
    LaneRun run = DriveLane(r, row.nav, row.lane);
    SCOPED_TRACE(testing::Message() << "lane " << row.lane << " from nav " << row.nav);
    // A 1.8 m car on a 3.5 m lane touches neither of its edges.
    EXPECT_LT(run.worstOffLane, 0.85f);
    EXPECT_GE(run.navsPassed, row.navsToGo - 1);
    EXPECT_TRUE(run.removedAtEnd);
    EXPECT_EQ(r.t.road->vehicles, 0);
  }
}

TEST(KorTrafficCar, SettlesAtTheLowerOfItsTopSpeedAndTheLimit) {
  for (float limit : {40.f, 200.f}) {
    EmptyRoad r({.navs = 60, .player = false, .speedLimit = limit});
    KorTrafficCar* car = r.Make(1, 0);
    ASSERT_NE(car, nullptr);
    r.t.Seconds(40);
    EXPECT_NEAR(car->speed_ms, std::min(limit, 90.f) / 3.6f, 0.3f) << limit;
  }
}

// A fast car catches up with a slow one on its lane, then follows it at a distance.
TEST(KorTrafficCar, KeepsItsGapToTheCarAheadOnItsLane) {
  EmptyRoad r({.navs = 80, .player = false});
  r.t.AddTemplate("Traffic/Slow", 30, 30);
  KorTrafficCar* slow = r.Make(8, 0, "Traffic/Slow");
  KorTrafficCar* fast = r.Make(1, 0);
  KorTrafficCar* beside = r.Make(3, 1);
  ASSERT_TRUE(slow && fast && beside);
  float closest = 1e9f;
  for (int frame = 0; frame < 3000; ++frame) {
    r.t.Frames();
    closest = std::min(closest, glm::distance(slow->transform().position(), fast->transform().position()));
  }
  EXPECT_GT(closest, 8);
  EXPECT_LT(glm::distance(slow->transform().position(), fast->transform().position()), 40);
  EXPECT_NEAR(fast->speed_ms, slow->speed_ms, 1);
  // A car on the next lane is no obstacle.
  EXPECT_GT(beside->transform().position().z, slow->transform().position().z);
}

// A player car counts when it stands within 1.7 m of the traffic car's centre line and 30 m ahead.
TEST(KorTrafficCar, BrakesForThePlayerCarAheadInItsLaneOnly) {
  struct Row {
    float side;  // m, of the player car off the lane's line
    bool stops;
  };
  for (Row row : {Row{1.6f, true}, Row{-1.6f, true}, Row{1.8f, false}}) {
    EmptyRoad r({.navs = 20, .playerAt = {0, 0.7f, -500}});
    r.t.player->GetComponent<platform::BoxCollider>()->SetSize({0.5f, 1.4f, 4.4f});
    KorTrafficCar* car = r.Make(2, 0);
    ASSERT_NE(car, nullptr);
    glm::vec3 ahead = r.t.road->NavLanePoint(2, 0) + glm::vec3(row.side, 0.7f, 25);
    r.t.player->transform().SetPosition(ahead);
    r.t.Seconds(10);
    EXPECT_EQ(car->transform().position().z < ahead.z, row.stops) << row.side;
    EXPECT_FALSE(car->emergency) << row.side;
  }
}

// Running into a traffic car's back: the car lets the player car in, pushes it, blinks its hazard lights
// and comes to a stop for good.
TEST(KorTrafficCar, ATouchFromBehindStopsTheCarWithItsHazardLightsBlinking) {
  EmptyRoad r({.navs = 40, .playerAt = {0, 0.7f, -500}, .speedLimit = 30});
  KorTrafficCar* car = r.Make(2, 0);
  ASSERT_NE(car, nullptr);
  r.t.Seconds(8);
  ASSERT_GT(car->speed_ms, 5);
  glm::vec3 behind = car->transform().position() - car->transform().forward() * 20.f;
  r.t.player->transform().SetPosition(behind + glm::vec3(0, 0.7f, 0));
  r.t.DrivePlayer(car->transform().forward() * 15.f);
  for (int frame = 0; frame < 200 && !car->emergency; ++frame) r.t.Frames();
  ASSERT_TRUE(car->emergency);
  EXPECT_TRUE(car->col->isTrigger());
  r.t.Frames(2);
  EXPECT_EQ(car->max_speed_ms, 0);
  EXPECT_NE(car->accel, glm::vec3(0));
  r.t.DrivePlayer(glm::vec3(0));
  r.t.player->transform().SetPosition(behind);
  std::set<bool> hazards;
  for (int frame = 0; frame < 1000; ++frame) {
    r.t.Frames();
    hazards.insert(car->left_lights[0]->object().activeSelf());
    EXPECT_EQ(car->left_lights[0]->object().activeSelf(), car->right_lights[0]->object().activeSelf());
  }
  EXPECT_EQ(hazards.size(), 2u);
  EXPECT_LT(car->speed_ms, 0.1f);  // it only creeps as its wanted speed fades out
}

TEST(KorTrafficCar, SwitchesItsLightsOffByDayAtItsFirstStep) {
  EmptyRoad r({.navs = 10, .player = false});
  KorTrafficCar* car = r.Make(2, 0);
  ASSERT_NE(car, nullptr);
  EXPECT_TRUE(car->lights[0]->object().activeSelf());
  r.t.Frames();
  EXPECT_FALSE(car->SetNight);
  EXPECT_FALSE(car->lights[0]->object().activeSelf());
}

// A lamp with a glow sprite is lit and put out through the sprite's reach: the sprite shows within 250 m of
// the camera at night and nowhere by day, and the lamp itself stays.
TEST(KorTrafficCar, LightsItsGlowSpritesForTheNightThroughTheirReach) {
  EmptyRoad r({.navs = 10, .player = false});
  r.t.world.resources().AddTemplate("Traffic/Glowing", [](platform::Object& root) {
    root.SetLayer(talvyn::KorRoad::kTrafficLayer);
    root.AddComponent<platform::BoxCollider>().SetSize({1.8f, 1.4f, 4.4f});
    auto& car = root.AddComponent<KorTrafficCar>();
    auto& lamp = root.world().CreateObject("HeadLight", &root.transform());
    lamp.AddComponent<platform::MeshRenderer>();
    lamp.AddComponent<talvyn::KorSpriteOpt>();
    car.lights.emplace_back(&lamp.transform());
  });
  auto& eye = r.t.world.CreateObject("Cam");
  eye.SetTag("MainCamera");
  eye.AddComponent<platform::Camera>();
  auto& sky_object = r.t.world.CreateObject("Sky");
  sky_object.SetActive(false);
  auto& sky = sky_object.AddComponent<talvyn::Sky>();
  for (auto* list : {&sky.samples_morning, &sky.samples_day, &sky.samples_evening, &sky.samples_night}) {
    list->emplace_back();
  }
  sky.hide_update = true;  // the test sets the night
  sky_object.SetActive(true);
  KorTrafficCar* car = r.Make(2, 0, "Traffic/Glowing");
  ASSERT_NE(car, nullptr);
  eye.transform().SetPosition(car->transform().position());
  auto* glow = car->lights[0]->object().GetComponent<platform::MeshRenderer>();
  r.t.Frames(2);
  EXPECT_FALSE(glow->enabled());
  sky.isNight = true;
  r.t.Frames(2);
  EXPECT_TRUE(glow->enabled());
  EXPECT_TRUE(car->lights[0]->object().activeSelf());
}

TEST(KorTrafficCar, StopsSpeedingUpAt50MetresASecond) {
  EmptyRoad r({.navs = 200, .player = false, .speedLimit = 400});
  r.t.AddTemplate("Traffic/Racer", 300, 300, 1400);
  KorTrafficCar* car = r.Make(1, 0, "Traffic/Racer");
  ASSERT_NE(car, nullptr);
  r.t.Seconds(20);
  EXPECT_GE(car->speed_ms, 50);
  EXPECT_LT(car->speed_ms, 50.5f);
}

}  // namespace
