#include "world/traffic/kor_road.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/graphics/talvyn_settings.h"
#include "platform/scene/object.h"
#include "traffic_world.h"
#include "world/level/nav_search.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/traffic_distance.h"

namespace {

using talvyn::GroundDistance;
using talvyn::KorRoad;
using traffic_test::RoadSetUp;
using traffic_test::Shape;
using traffic_test::TrafficWorld;

TEST(KorRoad, BuildingRoutineChainsTheNavsNearestByNearestWithTheFirstNavsLanes) {
  TrafficWorld t({.shape = Shape::kCurved, .navs = 12});
  KorRoad& road = *t.road;
  ASSERT_EQ(road.NavCount(), 12);
  EXPECT_EQ(road.lanesCount, 4);
  EXPECT_EQ(road.forwardlanes, 1);
  EXPECT_TRUE(road.TwoWayRoad);
  EXPECT_EQ(road.LanesDirection, (std::vector<int>{1, 1, -1, -1}));
  for (int i = 0; i < road.NavCount(); ++i) {
    EXPECT_EQ(road.Navs[static_cast<std::size_t>(i)]->object().name(), "Nav" + std::to_string(i));
    EXPECT_NEAR(glm::distance(road.NavPosition(i), t.NavAt(i)), 0, 1e-3f) << i;
    ASSERT_EQ(road.ENavs[static_cast<std::size_t>(i)]->lanes.size(), 4u);
    // Lane points stand beside their nav, across the road.
    EXPECT_NEAR(glm::distance(road.NavLanePoint(i, 1), t.NavAt(i)), 5.25f, 1e-3f);
  }
}

TEST(KorRoad, ManualRoadChainsAsManyNavsAsItsChildCountLessTheFirstNavsLanes) {
  TrafficWorld t({.navs = 12});
  t.road->Navs.clear();
  t.road->ManualRoad = true;
  t.road->InitRoad();
  EXPECT_EQ(t.road->NavCount(), 12 - 4 + 1);
  EXPECT_EQ(t.road->Navs.back()->object().name(), "Nav8");
}

// At most 6 x density + 3 cars, all made near navs within 800 m of the player car.
TEST(KorRoad, ActivationFillsTheAreaAroundThePlayerUpToTheDensitysCount) {
  for (int density : {0, 1, 2}) {
    TrafficWorld t({.navs = 60, .density = density});
    t.Activate();
    t.Frames();  // the car at the far end of the road goes at once
    int most = 6 * density + 3;
    EXPECT_EQ(t.road->MaxVehicles, most);
    EXPECT_GT(t.road->vehicles, 0);
    EXPECT_LE(t.road->vehicles, most);
    EXPECT_EQ(static_cast<int>(t.Cars().size()), t.road->vehicles);
    EXPECT_EQ(t.road->start_navs_active, 16);  // navs 0 to 15: up to 750 m plus the 9 m offset
    for (auto* car : t.Cars()) {
      EXPECT_LT(GroundDistance(car->transform().position(), t.player->transform().position()), 800 + 50) << density;
    }
  }
}

TEST(KorRoad, NavsOnTheRingsEdgesAreLeftOut) {
  TrafficWorld t({.navs = 20, .spacing = 40, .playerAt = {0, 0.7f, 0}});
  t.road->ENavs.resize(20);
  t.Activate();
  // Navs at 760 m and 800 m: the first is filled at activation, the second never.
  EXPECT_TRUE(t.road->navs_traff[19]);
  t.road->Navs[19]->SetPosition({0, 0, 800});
  t.road->Navs[10]->SetPosition({0, 0, 400});
  t.Activate();
  EXPECT_FALSE(t.road->navs_traff[19]);
  std::set<int> candidates;
  for (int frame = 0; frame < 40; ++frame) {
    t.Frames();
    candidates.insert(t.road->add_vehicle_at_nav);
  }
  EXPECT_FALSE(candidates.contains(10));
  EXPECT_FALSE(candidates.contains(19));
  EXPECT_TRUE(candidates.contains(11));
  EXPECT_TRUE(candidates.contains(18));
}

// After the fill, every new car comes from the ring 400 to 800 m away.
TEST(KorRoad, LaterCarsSpawnInsideTheRingOnly) {
  TrafficWorld t({.navs = 60, .density = 2});
  t.Activate();
  int first_new = t.road->vehId + 1;
  for (auto* car : t.Cars()) car->DestroyCar();
  int seen = 0;
  for (int frame = 0; frame < 1500 && seen < 8; ++frame) {
    t.Frames();
    for (auto* car : t.Cars()) {
      if (car->id < first_new) continue;
      float d = GroundDistance(car->transform().position(), t.player->transform().position());
      EXPECT_GT(d, 400 - 1) << car->id;
      EXPECT_LT(d, 800 + 50) << car->id;
      first_new = car->id + 1;
      ++seen;
    }
  }
  EXPECT_EQ(seen, 8);
}

TEST(KorRoad, CarsBeyond800mRemoveThemselvesAndTheCountFollows) {
  TrafficWorld t({.navs = 60});
  t.Activate();
  ASSERT_GT(t.road->vehicles, 0);
  std::size_t objects = t.world.objectCount();
  t.player->transform().SetPosition({9, 0.7f, 5000});
  t.Frames(2);
  EXPECT_EQ(t.road->vehicles, 0);
  EXPECT_TRUE(t.Cars().empty());
  EXPECT_LT(t.world.objectCount(), objects);
}

// A low frame rate stops the spawning; each interval one car farther than 300 m (straight line) goes.
TEST(KorRoad, ALowFrameRateThinsTheTrafficOneFarCarPerInterval) {
  TrafficWorld t({.navs = 60, .density = 2});
  auto& settings = t.world.CreateObject("TalvynSettings").AddComponent<talvyn::TalvynSettings>();
  settings.SetEnabled(false);
  settings.meter.fps = 14;
  t.road->Awake();
  t.Activate();
  auto far_cars = [&] {
    int far = 0;
    for (auto* car : t.Cars())
      far += glm::distance(car->transform().position(), t.player->transform().position()) > 300;
    return far;
  };
  t.Frames();  // the car at the far end of the road goes at once
  int far = far_cars();
  int near = t.road->vehicles - far;
  ASSERT_GE(far, 2);
  int last_id = t.road->vehId;
  t.Seconds(0.5f);  // one interval
  EXPECT_EQ(far_cars(), far - 1);
  t.Seconds(0.52f);
  EXPECT_EQ(far_cars(), far - 2);
  EXPECT_EQ(t.road->vehId, last_id);
  EXPECT_GE(t.road->vehicles, near);
}

TEST(KorRoad, AFailedStartOrABackwardLaneAtTheFirstNavLeavesTheCountAsItWas) {
  TrafficWorld t({.navs = 10, .player = false});
  t.Activate();
  for (auto* car : t.Cars()) car->DestroyCar();
  int before = t.road->vehicles;
  ASSERT_EQ(before, 0);
  t.road->AddVehicle(0, 2);  // a backward lane at nav 0
  EXPECT_TRUE(t.Cars().empty());
  t.road->AddVehicle(9, 0);  // a forward lane at the last nav: nowhere to go
  EXPECT_EQ(t.road->vehicles, 0);
  t.Frames();
  EXPECT_TRUE(t.Cars().empty());
  t.road->AddVehicle(3, 0);
  EXPECT_EQ(t.road->vehicles, 1);
  // The same point is taken now.
  t.road->AddVehicle(3, 0);
  EXPECT_EQ(t.road->vehicles, 1);
}

// The player's car is not on the traffic layer, so the free-point ray cannot see it, and the spawns that come
// near the player (the fill at activation, which has no inner limit, and the car at a road end) may pick the
// very lane point the level put it on. Asked many times, the road makes cars, but none inside the player's car.
TEST(KorRoad, NoCarIsMadeInsideThePlayersCar) {
  struct Row {
    const char* spawn;
    int player_nav;  // the player's car stands on this nav's first forward lane, as a level's start point puts it
    std::function<void(TrafficWorld&)> ask;
  };
  const Row rows[] = {
      {"the fill at the player's nav and its neighbours", 3,
       [](TrafficWorld& t) {
         for (int nav : {2, 3, 4}) {
           t.road->add_vehicle_at_nav = nav;
           t.road->AddRandomNavVehicleNearPlayer(false);
         }
       }},
      {"the car at a road end", 0, [](TrafficWorld& t) { t.road->AddVehicle(); }},
  };
  constexpr int kAsks = 60;
  // On the straight road every car stands along it, as the player's does: boxes of 1.8 by 4.4 m.
  auto inside = [](glm::vec3 a, glm::vec3 b) { return std::abs(a.x - b.x) < 1.8f && std::abs(a.z - b.z) < 4.4f; };
  for (const Row& row : rows) {
    TrafficWorld t({.navs = 10, .density = 2, .playerAt = {1.75f, 0.7f, 50.0f * row.player_nav}});
    t.Activate();
    int made = 0;
    for (int ask = 0; ask < kAsks; ++ask) {
      if (ask > 0) row.ask(t);
      for (auto* car : t.Cars()) {
        ++made;
        EXPECT_FALSE(inside(car->transform().position(), t.player->transform().position()))
            << row.spawn << ": car " << car->id << " at ask " << ask;
        car->DestroyCar();
      }
      t.Frames();  // the cars go at the frame's end, their colliders with them
    }
    EXPECT_GT(made, kAsks / 2) << row.spawn;
  }
}

TEST(KorRoad, FactoryMissionsWithoutTrafficStayIdle) {
  struct Row {
    int mission;
    bool traffic;
  };
  for (Row row : {Row{6, true}, Row{7, true}, Row{3, false}}) {
    TrafficWorld t({.navs = 60});
    t.world.settings().SetBool("FactoryMode", true);
    t.world.settings().SetInt("FactoryMission", row.mission);
    t.Activate();
    EXPECT_EQ(t.road->vehicles, 0) << row.mission;  // no fill and no car at the road's end
    t.Seconds(5);
    EXPECT_EQ(t.road->vehicles > 0, row.traffic) << row.mission;
  }
}

TEST(KorRoad, ClosedNavsAreNotOpen) {
  TrafficWorld t({.navs = 5, .player = false});
  t.road->ClosedNavs = {2};
  EXPECT_TRUE(t.road->OpenedNav(1));
  EXPECT_FALSE(t.road->OpenedNav(2));
  EXPECT_TRUE(t.road->NavClosed(2));
}

// Four lane points at every nav, and the scene's lane count of 2 at each: a car put back heading onwards
// takes the nav's first lane, the lane below the half of that count.
TEST(KorRoad, EvacuationCountsTheNavsLanesAsTheSceneGivesThem) {
  TrafficWorld t({.navs = 10, .player = false});
  ASSERT_EQ(t.road->ENavs[5]->lanesCount, 2);
  talvyn::RoadPose pose = talvyn::RestorePoseOnRoad(*t.road, 5, 2);
  EXPECT_NEAR(glm::distance(pose.position, t.LaneAt(5, 0) + glm::vec3(0, 1, 0)), 0, 1e-3f);
}

}  // namespace
