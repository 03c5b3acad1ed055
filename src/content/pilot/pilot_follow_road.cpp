// The pilot's `follow-road KMH SECONDS`: drives the player's car along the road with the keys a player on the
// desktop uses (W and S the pedals, A and D the steering), for so much game time or until the scene changes.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/pilot/pilot.h"
#include "content/pilot/player_car.h"
#include "content/pilot/road_follower.h"
#include "platform/app/application.h"
#include "platform/input/input.h"
#include "platform/math/number_parse.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn::pilot {

namespace {

constexpr float kKmhPerMs = 3.6f;
// A car this far from its course (put back on the road, or off it after a crash) looks for the nearest lane
// again, m.
constexpr float kLostCourse = 8;

// The keys the step holds, pressed and released with real key events only when they change.
class DrivingKeys {
 public:
  explicit DrivingKeys(platform::Input& input) : input_(input) {}
  ~DrivingKeys() {
    for (Key* key : {&throttle_, &brake_, &left_, &right_}) Set(*key, false);
  }
  DrivingKeys(const DrivingKeys&) = delete;
  DrivingKeys& operator=(const DrivingKeys&) = delete;

  // This frame's keys: the steering wanted (-1 full left to 1 full right) and the pedals wanted (-1 full brake
  // to 1 full throttle), from where the car's steering wheel and pedals stand.
  void Drive(float steer, float pedals, const AxisCarController& car) {
    const int steer_key = KeyToward(steer, car.steering);
    Set(right_, steer_key > 0);
    Set(left_, steer_key < 0);
    Set(throttle_, KeyToward(std::max(pedals, 0.0f), car.throttle) > 0);
    Set(brake_, KeyToward(std::max(-pedals, 0.0f), car.brake) > 0);
  }

 private:
  struct Key {
    const char* name;
    bool down = false;
  };
  void Set(Key& key, bool down) {
    if (key.down == down) return;
    key.down = down;
    input_.Feed(down ? platform::InputEvent::KeyDown(key.name) : platform::InputEvent::KeyUp(key.name));
  }

  platform::Input& input_;
  Key throttle_{"W"}, brake_{"S"}, left_{"A"}, right_{"D"};
};

float Number(const std::string& text, const char* what) {
  const std::optional<double> value = platform::ParseDouble(text);
  if (!value || *value < 0) throw std::runtime_error("\"" + text + "\" is not a number of " + what);
  return static_cast<float>(*value);
}

CarPose PoseOf(const AxisCarController& car) {
  const platform::Transform& transform = car.transform();
  CarPose pose{.position = transform.position(), .forward = transform.forward(), .right = transform.right()};
  if (const auto* body = car.GetComponent<platform::Rigidbody>()) {
    pose.speed_kmh = glm::dot(body->velocity(), pose.forward) * kKmhPerMs;
  }
  return pose;
}

}  // namespace

void Pilot::FollowRoad(const Step& step) {
  const float target_kmh = Number(step.arguments[0], "km/h");
  const int frames = static_cast<int>(std::lround(Number(step.arguments[1], "seconds") / kFrameSeconds));
  platform::World& world = app_.world();
  AxisCarController* found = PlayerCarController(world);
  if (!found) throw std::runtime_error("the scene has no player car");
  const platform::Handle<AxisCarController> car(found);
  std::unique_ptr<Course> course = FindCourse(world, PoseOf(*car));
  if (!course) throw std::runtime_error("the scene has no road lane running the car's way");

  const std::string scene = world.sceneName();
  LaneKeeper keeper;
  DrivingKeys keys(world.input());
  for (int i = 0; i < frames; ++i) {
    // Stage 1: a new scene (an exit taken, the level left) ends the drive.
    if (!car || world.sceneName() != scene) return;
    const CarPose pose = PoseOf(*car);
    // Stage 2: the lane ahead; found again when the car has strayed far from it.
    if (std::abs(course->Offset(pose.position)) > kLostCourse) {
      if (std::unique_ptr<Course> nearer = FindCourse(world, pose)) {
        course = std::move(nearer);
        keeper.Reset();
      }
    }
    // Stage 3: the steering and the speed wanted, which the traffic ahead may lower; past the course's end the
    // car straightens and stops.
    const float steer = keeper.Steer(pose, *course, kFrameSeconds);
    float speed_kmh = course->PointAhead(pose.position, 0) ? target_kmh : 0;
    if (const std::optional<CarAhead> ahead = NearestCarAhead(world, pose, *course)) {
      speed_kmh = std::min(speed_kmh, GapSpeed(*ahead, pose.speed_kmh));
    }
    const float pedals = PedalsFor(pose.speed_kmh, speed_kmh);
    // Stage 4: the keys that bring the steering wheel and the pedals there.
    keys.Drive(steer, pedals, *car);
    if (!app_.Step(kFrameSeconds)) throw std::runtime_error("the game ended");
  }
}

}  // namespace talvyn::pilot
