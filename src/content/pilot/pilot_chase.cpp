// The pilot's `chase PREFIX KMH SECONDS`: drives the player's car at up to KMH into the nearest of the scene's
// objects whose names begin with PREFIX (`chase chicken ...`: a room map's hens), choosing afresh as they move,
// and ends as soon as the player is paid stars; it fails when SECONDS of wall time pass first. The car keeps up
// its speed near its quarry, which may be running away from it, and keeps to the one it chases until another
// stands nearer by a few metres, so that two alike do not leave it weaving between them. It drives as
// `drive-to` does (aimed_drive.h).

#include <stdexcept>
#include <string>
#include <vector>

#include "content/pilot/aimed_drive.h"
#include "content/pilot/driving_keys.h"  // NonNegativeNumber
#include "content/pilot/pilot.h"
#include "content/pilot/player_car.h"
#include "garage/stars/local_user_r.h"
#include "platform/app/application.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::pilot {

namespace {

constexpr float kSwitchMargin = 3;  // m another must stand nearer than the one chased to be chased instead

// The objects a chase may run down, and the one it runs after.
class Quarry {
 public:
  Quarry(const platform::World& world, const std::string& prefix) {
    for (platform::Object* root : world.roots()) Collect(root->transform(), prefix);
  }

  bool Empty() const { return candidates_.empty(); }
  const platform::Object* Chased() const { return chased_.get(); }

  // The one to chase from `from`; none once all are gone or hidden. `changed` tells whether it is another
  // than last time.
  platform::Object* Choose(glm::vec3 from, bool& changed) {
    platform::Object* nearest = nullptr;
    float nearest_distance = 0;
    for (const platform::Handle<platform::Object>& candidate : candidates_) {
      platform::Object* object = candidate.get();
      if (!object || !object->activeInHierarchy()) continue;
      float distance = FlatDistance(object->transform().position(), from);
      if (object == chased_.get()) distance -= kSwitchMargin;
      if (!nearest || distance < nearest_distance) {
        nearest = object;
        nearest_distance = distance;
      }
    }
    changed = nearest != chased_.get();
    chased_ = nearest;
    return nearest;
  }

 private:
  void Collect(platform::Transform& at, const std::string& prefix) {
    if (at.object().name().starts_with(prefix)) candidates_.emplace_back(&at.object());
    for (platform::Transform* child : at.children()) Collect(*child, prefix);
  }

  std::vector<platform::Handle<platform::Object>> candidates_;
  platform::Handle<platform::Object> chased_;
};

}  // namespace

void Pilot::Chase(const Step& step) {
  const std::string& prefix = step.arguments[0];
  const AimedDrive drive{.most_kmh = NonNegativeNumber(step.arguments[1], "km/h"),
                         .seconds = NonNegativeNumber(step.arguments[2], "seconds"),
                         .slow_near = false};
  platform::World& world = app_.world();
  Quarry quarry(world, prefix);
  if (quarry.Empty()) throw std::runtime_error("the scene has no object whose name begins with \"" + prefix + "\"");
  AxisCarController* car = PlayerCarController(world);
  if (!car) throw std::runtime_error("the scene has no player car");
  const int stars_before = LocalUserR::GetR();
  const AimedDriveEnd end = DriveAtAim(app_, *car, drive, [&](const CarPose& pose) {
    Aim aim{.done = LocalUserR::GetR() > stars_before};
    const platform::Object* chased = quarry.Choose(pose.position, aim.changed);
    if (!chased) throw std::runtime_error("every \"" + prefix + "\" is gone");
    aim.point = chased->transform().position();
    return aim;
  });
  if (end.done) return;
  const platform::Object* chased = quarry.Chased();
  throw std::runtime_error("nothing was paid for: the car is " + std::to_string(end.distance) + " m from " +
                           (chased ? chased->name() : std::string("its quarry")) + ", " + Whereabouts(end));
}

}  // namespace talvyn::pilot
