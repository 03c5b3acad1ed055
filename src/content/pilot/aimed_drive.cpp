#include "content/pilot/aimed_drive.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "content/pilot/backing_out.h"
#include "content/pilot/driving_keys.h"
#include "content/pilot/pilot.h"
#include "content/pilot/wall_pace.h"
#include "platform/app/application.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn::pilot {

namespace {

constexpr float kSlowingDistance = 12;  // m: nearer than this a car that slows near comes in slowly
constexpr float kNearKmh = 10;          // km/h it arrives at
constexpr float kSharpTurn = 0.7f;      // share of full lock from which the car takes a turn slowly
constexpr float kTurningKmh = 12;
constexpr float kCrawlShare = 0.5f;  // below this share of the speed wanted the car crawls
constexpr float kUprightUpY = 0.5f;  // the car's up axis points at least this far up while it stands on its wheels

float WantedKmh(const AimedDrive& drive, float distance, float steer) {
  float kmh = drive.most_kmh;
  if (drive.slow_near && distance < kSlowingDistance) kmh = std::min(kmh, kNearKmh);
  if (std::abs(steer) > kSharpTurn) kmh = std::min(kmh, kTurningKmh);
  return kmh;
}

}  // namespace

AimedDriveEnd DriveAtAim(platform::Application& app, AxisCarController& player, const AimedDrive& drive,
                         const std::function<Aim(const CarPose& pose)>& aim_of) {
  const platform::Handle<AxisCarController> car(&player);
  DrivingKeys keys(app.world().input());
  BackingOut backing;
  bool was_backing_out = false;
  float backing_lock = 0;        // the steering it backs out with: full lock one way
  std::optional<float> headway;  // m: the distance to the aim, negated, when the car last went at more than a crawl

  WallPace pace(drive.seconds);
  AimedDriveEnd result;
  while (pace.TimeLeft()) {
    if (!car) throw std::runtime_error("the player car is gone");
    result.pose = PoseOf(*car);
    result.upright = car->transform().up().y >= kUprightUpY;
    const Aim aim = aim_of(result.pose);
    result.distance = FlatDistance(aim.point, result.pose.position);
    if (aim.done) {
      result.done = true;
      return result;
    }
    if (aim.changed) backing.ForgetProgress();
    const float steer = SteerTowards(result.pose, aim.point);
    const float wanted_kmh = WantedKmh(drive, result.distance, steer);
    // Headway is the distance won towards the aim. A car that makes none backs out with the wheel turned fully
    // the other way, kept so while it backs, so that it comes at what it nosed into from another side: a car
    // that stands dead ahead (another player's, on the start grid) is not met square again and again.
    // Headway made at a crawl is not counted: a car that pushes another along (a parked one that slides) is
    // as stuck as one against a wall.
    const bool crawling = result.pose.speed_kmh < kCrawlShare * wanted_kmh;
    if (!headway || !crawling || was_backing_out || aim.changed) headway = -result.distance;
    const bool backing_out = backing.Update(wanted_kmh, *headway, Pilot::kFrameSeconds);
    if (backing_out && !was_backing_out) backing_lock = steer > 0 ? -1.0f : 1.0f;
    was_backing_out = backing_out;
    if (backing_out) {
      keys.Drive(backing_lock, -1, *car);
    } else {
      keys.Drive(steer, PedalsFor(result.pose.speed_kmh, wanted_kmh), *car);
    }
    if (!app.Step(Pilot::kFrameSeconds)) throw std::runtime_error("the game ended");
    pace.Played(Pilot::kFrameSeconds);
  }
  return result;
}

std::string Whereabouts(const AimedDriveEnd& end) {
  return "at " + std::to_string(end.pose.position.x) + "," + std::to_string(end.pose.position.z) + ", going " +
         std::to_string(end.pose.speed_kmh) + " km/h" + (end.upright ? "" : ", lying on its side or roof");
}

}  // namespace talvyn::pilot
