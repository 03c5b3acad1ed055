// The pilot's `drive-to TARGET KMH SECONDS [REACH]`: drives the player's car at up to KMH towards TARGET, a
// scene object by name (followed as it moves), "@" and a name (the place where that object stands when the step
// begins: a pickup that jumps away when taken is driven through) or a point "X,Z" on the ground, with the keys a player
// on the desktop uses, paced by the wall clock as room play needs (aimed_drive.h). It ends once the car's centre is
// within REACH metres of the target (2.5 unless given: the nose is there), letting go of the keys so that the car
// rolls on, and fails when SECONDS of wall time pass first.

#include <optional>
#include <stdexcept>
#include <string>

#include "content/pilot/aimed_drive.h"
#include "content/pilot/driving_keys.h"  // NonNegativeNumber
#include "content/pilot/pilot.h"
#include "content/pilot/player_car.h"
#include "platform/app/application.h"
#include "platform/math/number_parse.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::pilot {

namespace {

constexpr float kReach = 2.5f;  // m from the car's centre: its nose is at the target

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

}  // namespace

void Pilot::DriveTo(const Step& step) {
  const std::string& target = step.arguments[0];
  const AimedDrive drive{.most_kmh = NonNegativeNumber(step.arguments[1], "km/h"),
                         .seconds = NonNegativeNumber(step.arguments[2], "seconds")};
  const float reach = step.arguments.size() > 3 ? NonNegativeNumber(step.arguments[3], "metres") : kReach;
  platform::World& world = app_.world();
  std::optional<glm::vec3> fixed_aim;
  if (target.size() > 1 && target.front() == kPlaceOf) fixed_aim = TargetPoint(world, target.substr(1));
  AxisCarController* car = PlayerCarController(world);
  if (!car) throw std::runtime_error("the scene has no player car");
  const AimedDriveEnd end = DriveAtAim(app_, *car, drive, [&](const CarPose& pose) {
    const glm::vec3 aim = fixed_aim ? *fixed_aim : TargetPoint(world, target);
    return Aim{.point = aim, .done = FlatDistance(aim, pose.position) < reach};
  });
  if (end.done) return;
  throw std::runtime_error("the car did not reach " + target + ": it is " + std::to_string(end.distance) +
                           " m from it, " + Whereabouts(end));
}

}  // namespace talvyn::pilot
