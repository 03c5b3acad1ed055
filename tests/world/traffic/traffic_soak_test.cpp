// Ten minutes of traffic on a long straight road beside a driven player car.

#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/scene/object.h"
#include "traffic_world.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"
#include "world/traffic/traffic_distance.h"

namespace {

using talvyn::KorTrafficCar;
using traffic_test::TrafficWorld;

constexpr float kLaneEdge = 0.85f;                // m off the lane line at which a 1.8 m car meets a 3.5 m lane's edge
constexpr float kShortestGap = 6;                 // m between the centres of two 4.4 m cars on one lane
constexpr int kObjectsPerCar = 4;                 // the body, its head light and two hazard lights
constexpr std::size_t kMemorySlack = 256 * 1024;  // bytes the heap may wander by

std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct Watch {
  float worstOffLane = 0;
  float shortestGap = 1e9f;
  int mostCars = 0;
  long carFrames = 0;
};

void WatchCars(const TrafficWorld& t, Watch& watch) {
  std::vector<KorTrafficCar*> cars = t.Cars();
  watch.mostCars = std::max(watch.mostCars, static_cast<int>(cars.size()));
  watch.carFrames += static_cast<long>(cars.size());
  for (KorTrafficCar* car : cars) {
    // The road's lanes are straight lines along z.
    float lane_x = t.road->NavLanePoint(0, car->lane).x;
    if (car->nav != car->StartNav) {
      watch.worstOffLane = std::max(watch.worstOffLane, std::abs(car->transform().position().x - lane_x));
    }
    // The ring makes cars at points it only tests for a car standing right there, so a car arriving may
    // have to brake hard for a new one; that happens 400 m away or more, where the player never sees it.
    glm::vec3 player = t.player->transform().position();
    if (talvyn::GroundDistance(car->transform().position(), player) >= t.road->MinDistance) continue;
    for (KorTrafficCar* other : cars) {
      if (other == car || other->lane != car->lane || other->navDirection != car->navDirection) continue;
      float gap = talvyn::GroundDistance(car->transform().position(), other->transform().position());
      watch.shortestGap = std::min(watch.shortestGap, gap);
    }
  }
}

TEST(Traffic, KeepsItsLaneAndGapForTenMinutesWithASteadyObjectCountAndMemory) {
  TrafficWorld t({.navs = 110, .density = 2});
  t.Activate();
  t.DrivePlayer({0, 0, 8});  // along the right verge, 4.8 km in ten minutes
  std::size_t fixed_objects = 0;
  std::size_t heap_after_first_minute = 0;
  Watch watch;
  constexpr int kFramesPerMinute = static_cast<int>(60 / TrafficWorld::kStep);
  for (int minute = 0; minute < 10; ++minute) {
    for (int frame = 0; frame < kFramesPerMinute; ++frame) {
      t.Frames();
      WatchCars(t, watch);
      ASSERT_EQ(static_cast<int>(t.Cars().size()), t.road->vehicles);
      ASSERT_LE(t.road->vehicles, t.road->MaxVehicles);
    }
    std::size_t cars = t.Cars().size();
    if (minute == 0) {
      fixed_objects = t.world.objectCount() - kObjectsPerCar * cars;
      heap_after_first_minute = HeapInUse();
    }
    EXPECT_EQ(t.world.objectCount(), fixed_objects + kObjectsPerCar * cars) << "minute " << minute;
    EXPECT_LT(HeapInUse(), heap_after_first_minute + kMemorySlack) << "minute " << minute;
  }
  EXPECT_LT(watch.worstOffLane, kLaneEdge);
  EXPECT_GT(watch.shortestGap, kShortestGap);
  EXPECT_EQ(watch.mostCars, t.road->MaxVehicles);
  EXPECT_GT(watch.carFrames, 10L * kFramesPerMinute * 8);  // eight cars or more on average
  EXPECT_GT(t.road->vehId, 50);                            // cars came and went all along
}

}  // namespace
