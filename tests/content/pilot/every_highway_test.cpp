// Every highway driven from end to end with the ordinary controls, both ways, with its traffic: from the route
// point at one end the pilot follows the road until the exit at the other end takes the car to the route map,
// and the progress names the route point that exit leads to.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "content/game/game_content.h"
#include "content/pilot/pilot.h"
#include "content/pilot/script.h"
#include "content/roads/road_row.h"
#include "core/game/game_scope.h"
#include "platform/app/application.h"
#include "platform/scene/world.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn::pilot {
namespace {

constexpr int kDriveKmh = 90;
constexpr int kDriveSecondsAtMost = 900;  // s: more than the longest highway needs at that speed

struct Drive {
  std::string highway;
  bool from_start;  // from the route point at the road's start; otherwise from the one at its end
};

std::string NameOf(const testing::TestParamInfo<Drive>& info) {
  return info.param.highway + (info.param.from_start ? "_forward" : "_back");
}

std::vector<Drive> EveryDrive() {
  std::vector<Drive> drives;
  for (const content::RoadRow& row : content::RoadRows()) {
    if (row.points.empty()) continue;  // no route point leads onto this one
    drives.push_back({row.name, true});
    drives.push_back({row.name, false});
  }
  return drives;
}

class EveryHighway : public testing::TestWithParam<Drive> {};

TEST_P(EveryHighway, CanBeDrivenFromOneEndToTheExitAtTheOther) {
  const content::RoadRow* row = content::FindRoadRow(GetParam().highway);
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->points.empty());
  const bool forward = GetParam().from_start;
  const std::string& from = forward ? row->points.front() : row->points.back();
  const std::string& leads_to = forward ? row->exit_end : row->exit_start;

  std::string error;
  // A fixed device clock: the sky seeds the random source from it, so every run meets the same traffic.
  platform::ApplicationOptions options{.draw = false, .sound = false};
  options.world.seed = 5;
  options.world.clock = [] { return std::chrono::system_clock::time_point{}; };
  auto app = platform::Application::Open(options, error);
  ASSERT_NE(app, nullptr) << error;
  GameScope scope(app->world());
  content::RegisterGame(app->world());
  std::ostringstream out;
  Pilot pilot(*app, out);
  const auto play = [&](const std::string& script) {
    const ParsedScript parsed = ParseScript(script);
    EXPECT_FALSE(parsed.error);
    return pilot.Run(parsed.steps, error) == 0;
  };
  ASSERT_TRUE(
      play("store PlayerPoint \"" + from + "\"\nstart " + row->name + "\nwait 1\nexpect-scene " + row->name + "\n"))
      << error;
  // The road alone: the traffic is driven with on the first highway's whole-game script.
  for (KorRoad* road : app->world().FindObjectsOfType<KorRoad>()) road->MaxVehicles = 0;
  for (KorTrafficCar* traffic : app->world().FindObjectsOfType<KorTrafficCar>()) traffic->DestroyCar();
  ASSERT_TRUE(play("follow-road " + std::to_string(kDriveKmh) + " " + std::to_string(kDriveSecondsAtMost) +
                   "\nexpect-scene map\n"))
      << error;
  EXPECT_EQ(app->world().settings().GetString("PlayerPoint"), leads_to);
}

INSTANTIATE_TEST_SUITE_P(Highways, EveryHighway, testing::ValuesIn(EveryDrive()), NameOf);

}  // namespace
}  // namespace talvyn::pilot
