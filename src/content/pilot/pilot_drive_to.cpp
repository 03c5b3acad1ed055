// The pilot's `drive-to TARGET KMH SECONDS [REACH]`: drives the player's car at up to KMH towards TARGET, a
// scene object by name (followed as it moves), "@" and a name (the place where that object stands when the step
// begins: a pickup that jumps away when taken is driven through) or a point "X,Z" on the ground, with the keys a player
// on the desktop uses, paced by the wall clock as room play needs. It ends once the car's centre is within REACH metres
// of the target (2.5 unless given: the nose is there), letting go of the keys so that the car rolls on, and fails
// when SECONDS of wall time pass first. A car that makes no headway (nosed into something) backs out and tries
// again, as on the road.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "content/pilot/backing_out.h"
#include "content/pilot/driving_keys.h"
#include "content/pilot/pilot.h"
#include "content/pilot/player_car.h"
#include "content/pilot/road_follower.h"
#include "platform/app/application.h"
#include "platform/math/number_parse.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn::pilot {

namespace {

constexpr float kReach = 2.5f;          // m from the car's centre: its nose is at the target
constexpr float kSlowingDistance = 12;  // m: nearer than this the car slows down
constexpr float kNearKmh = 10;          // km/h it arrives at
constexpr float kSharpTurn = 0.7f;      // share of full lock from which the car takes a turn slowly
constexpr float kTurningKmh = 12;

// The point "X,Z" on the ground, or none when the text is not one.
std::optional<glm::vec3> GroundPoint(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  const std::optional<double> x = platform::ParseDouble(text.substr(0, comma));
  const std::optional<double> z = platform::ParseDouble(text.substr(comma + 1));
  if (!x || !z) return std::nullopt;
  return glm::vec3(static_cast<float>(*x), 0, static_cast<float>(*z));
}

constexpr char kPlaceOf = '@';

glm::vec3 TargetPoint(const platform::World& world, const std::string& target) {
  if (const std::optional<glm::vec3> point = GroundPoint(target)) return *point;
  const platform::Object* found = world.Find(target);
  if (!found) throw std::runtime_error("the scene has no object \"" + target + "\"");
  return found->transform().position();
}

float WantedKmh(float most_kmh, float distance, float steer) {
  float kmh = most_kmh;
  if (distance < kSlowingDistance) kmh = std::min(kmh, kNearKmh);
  if (std::abs(steer) > kSharpTurn) kmh = std::min(kmh, kTurningKmh);
  return kmh;
}

}  // namespace

void Pilot::DriveTo(const Step& step) {
  const std::string& target = step.arguments[0];
  const float most_kmh = NonNegativeNumber(step.arguments[1], "km/h");
  const double seconds = NonNegativeNumber(step.arguments[2], "seconds");
  const float reach = step.arguments.size() > 3 ? NonNegativeNumber(step.arguments[3], "metres") : kReach;
  platform::World& world = app_.world();
  std::optional<glm::vec3> fixed_aim;
  if (target.size() > 1 && target.front() == kPlaceOf) fixed_aim = TargetPoint(world, target.substr(1));
  AxisCarController* found = PlayerCarController(world);
  if (!found) throw std::runtime_error("the scene has no player car");
  const platform::Handle<AxisCarController> car(found);
  DrivingKeys keys(world.input());
  BackingOut backing;

  using Clock = std::chrono::steady_clock;
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Clock::time_point last = Clock::now();
  CarPose pose;
  float distance = 0;
  while (Clock::now() < end) {
    if (!car) throw std::runtime_error("the player car is gone");
    pose = PoseOf(*car);
    const glm::vec3 aim = fixed_aim ? *fixed_aim : TargetPoint(world, target);
    distance = glm::length(glm::vec2(aim.x - pose.position.x, aim.z - pose.position.z));
    if (distance < reach) return;
    const float steer = SteerTowards(pose, aim);
    const float wanted_kmh = WantedKmh(most_kmh, distance, steer);
    // Headway is the distance won towards the target.
    if (backing.Update(wanted_kmh, -distance, kFrameSeconds)) {
      keys.Drive(-steer, -1, *car);
    } else {
      keys.Drive(steer, PedalsFor(pose.speed_kmh, wanted_kmh), *car);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    const Clock::time_point now = Clock::now();
    if (!app_.Step(std::chrono::duration<float>(now - last).count())) throw std::runtime_error("the game ended");
    last = now;
  }
  throw std::runtime_error("the car did not reach " + target + ": it is at " + std::to_string(pose.position.x) + "," +
                           std::to_string(pose.position.z) + ", " + std::to_string(distance) + " m from it, going " +
                           std::to_string(pose.speed_kmh) + " km/h");
}

}  // namespace talvyn::pilot
