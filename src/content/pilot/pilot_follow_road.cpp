// The pilot's `follow-road KMH SECONDS`: drives the player's car along the road with the keys a player on the
// desktop uses (W and S the pedals, A and D the steering, E the starter), for so much game time or until the
// scene changes.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/pilot/backing_out.h"
#include "content/pilot/driving_keys.h"
#include "content/pilot/mission_course.h"
#include "content/pilot/pilot.h"
#include "content/pilot/player_car.h"
#include "content/pilot/road_follower.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn::pilot {

namespace {

// A car this far from its course (put back on the road, or off it after a crash) looks for the nearest lane
// again, m.
constexpr float kLostCourse = 8;
constexpr float kPastEndKmh = 25;  // km/h beyond the course's last point
// A car pulling out round one that stands in its lane crawls until it is this near its passing line, m, so
// that it clears the other car's corner.
constexpr float kPullingOutOffset = 1;  // m
constexpr float kPullingOutKmh = 8;

// The car as if it faced the way its course runs where it is: a car spun round or pushed off the road still
// looks for a lane that takes it on the way it was going, not back.
CarPose AlongCourse(CarPose pose, const Course& course) {
  const std::optional<glm::vec3> here = course.PointAhead(pose.position, 0);
  const std::optional<glm::vec3> ahead = course.PointAhead(pose.position, 1);
  if (!here || !ahead) return pose;
  glm::vec3 forward = *ahead - *here;
  forward.y = 0;
  if (glm::length(forward) <= 0) return pose;
  pose.forward = glm::normalize(forward);
  pose.right = glm::vec3(pose.forward.z, 0, -pose.forward.x);
  return pose;
}

// A car standing in the lane ahead (broken down, or stopped with its hazard lights after a knock) is passed on
// its left once the car has waited behind it a moment, and the car goes back to its lane beyond it.
class Overtaking {
 public:
  // How far to the left of the lane the car should drive this frame, m.
  float Update(const CarPose& car, const std::optional<CarAhead>& ahead, float seconds) {
    if (passing_) {
      passing_for_ += seconds;
      const float past = glm::dot(car.position - obstacle_, car.forward);
      if (past > kBeyondObstacle || passing_for_ > kMostPassingSeconds) passing_ = false;
      return passing_ ? kPassingShift : 0;
    }
    const bool blocked =
        ahead && ahead->speed_kmh < kStandingKmh && ahead->gap < kBlockingGap && std::abs(car.speed_kmh) < kStandingKmh;
    waited_ = blocked ? waited_ + seconds : 0;
    if (waited_ < kWaitSeconds) return 0;
    waited_ = 0;
    passing_ = true;
    passing_for_ = 0;
    obstacle_ = ahead->position;
    return kPassingShift;
  }

 private:
  static constexpr float kStandingKmh = 3;
  static constexpr float kBlockingGap = 30;         // m
  static constexpr float kWaitSeconds = 3;          // s
  static constexpr float kPassingShift = 3.6f;      // m: a lane's width
  static constexpr float kBeyondObstacle = 14;      // m past it before the car goes back
  static constexpr float kMostPassingSeconds = 25;  // s
  bool passing_ = false;
  float waited_ = 0, passing_for_ = 0;  // s
  glm::vec3 obstacle_{0};
};

}  // namespace

void Pilot::FollowRoad(const Step& step) {
  const float target_kmh = NonNegativeNumber(step.arguments[0], "km/h");
  const int frames = static_cast<int>(std::lround(NonNegativeNumber(step.arguments[1], "seconds") / kFrameSeconds));
  platform::World& world = app_.world();
  AxisCarController* found = PlayerCarController(world);
  if (!found) throw std::runtime_error("the scene has no player car");
  const platform::Handle<AxisCarController> car(found);
  std::unique_ptr<Course> course = FindCourse(world, PoseOf(*car));
  if (!course) throw std::runtime_error("the scene has no road lane running the car's way");

  const std::string scene = world.sceneName();
  LaneKeeper keeper;
  BackingOut backing;
  Overtaking overtaking;
  DrivingKeys keys(world.input());
  int checkpoint = MissionNextCheckpoint(world);
  for (int i = 0; i < frames; ++i) {
    // Stage 1: a new scene (an exit taken, the level left) ends the drive.
    if (!car || world.sceneName() != scene) return;
    const CarPose pose = PoseOf(*car);
    // Stage 2: the lane ahead; found again when the car has strayed far from it, has just backed out, or has
    // passed a mission's checkpoint.
    const int next_checkpoint = MissionNextCheckpoint(world);
    const bool passed_checkpoint = std::exchange(checkpoint, next_checkpoint) != next_checkpoint;
    if (std::abs(course->Offset(pose.position)) > kLostCourse || backing.JustBackedOut() || passed_checkpoint) {
      if (std::unique_ptr<Course> nearer = FindCourse(world, AlongCourse(pose, *course))) {
        course = std::move(nearer);
        keeper.Reset();
        backing.ForgetProgress();
      }
    }
    // Stage 3: the steering and the speed wanted, which the traffic ahead may lower; past the course's end the
    // car drives on straight and slowly, into the exit that lies beyond the last lane point.
    const std::optional<CarAhead> blocking = NearestCarAhead(world, pose, *course);
    const float shift = overtaking.Update(pose, blocking, kFrameSeconds);
    const ShiftedCourse driven(*course, shift);
    const float steer = keeper.Steer(pose, driven, kFrameSeconds);
    float speed_kmh = course->PointAhead(pose.position, 0) ? target_kmh : std::min(target_kmh, kPastEndKmh);
    speed_kmh = std::min(speed_kmh, BendSpeedKmh(*course, pose.position));
    if (shift != 0 && std::abs(driven.Offset(pose.position)) > kPullingOutOffset) {
      speed_kmh = std::min(speed_kmh, kPullingOutKmh);
    }
    if (const std::optional<CarAhead> ahead = NearestCarAhead(world, pose, driven)) {
      speed_kmh = std::min(speed_kmh, GapSpeed(*ahead, pose.speed_kmh));
    }
    // Stage 4: the keys that bring the steering wheel and the pedals there, or that back the car out.
    if (backing.Update(speed_kmh, course->Progress(pose.position), kFrameSeconds)) {
      keys.Drive(-steer, -1, *car);
    } else {
      keys.Drive(steer, PedalsFor(pose.speed_kmh, speed_kmh), *car);
    }
    if (!app_.Step(kFrameSeconds)) throw std::runtime_error("the game ended");
  }
}

}  // namespace talvyn::pilot
