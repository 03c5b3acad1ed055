/*
 * Describes the player's driver while he is out of the car, as JSON. Both public functions go
 * through Driver, so they agree on when he counts as on foot.
 */
#include "content/pilot/on_foot_state.h"

#include <array>
#include <cmath>

#include "content/pilot/player_car.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/text/json.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/onfoot/racer_controller.h"

namespace talvyn::pilot {

namespace {

using State = RacerController::AnimationState;

// In the order of AnimationState's values, which index it; StatusName's bounds check gives "?" for
// a value past the end.
constexpr std::array<const char*, 10> kStateNames = {"Stand", "Walk",  "Run",       "Right",  "Left",
                                                     "Dive",  "Float", "Freestyle", "fmGrab", "fmFall"};

const char* StateName(State state) {
  const auto index = static_cast<std::size_t>(state);
  return index < kStateNames.size() ? kStateNames[index] : "?";
}

// Null without a player car, while he sits in it, or when the car's racer is not a
// RacerController.
RacerController* Driver(platform::World& world) {
  AxisCarController* car = PlayerCarController(world);
  if (!car || !car->racerOut || !car->racer) return nullptr;
  return dynamic_cast<RacerController*>(car->racer.get());
}

// Degrees clockwise from +z seen from above, as a compass reads.
float Heading(const platform::Transform& root) {
  // With x before z in atan2, facing +z gives 0, +x gives 90 and -x gives -90; headings run from
  // -180 to 180, not 0 to 360.
  constexpr float kDegreesPerRadian = 57.29578f;
  const glm::vec3 forward = root.forward();
  return std::atan2(forward.x, forward.z) * kDegreesPerRadian;
}

}  // namespace

bool DriverOnFoot(platform::World& world) { return Driver(world) != nullptr; }

// He is in the water as soon as his lowest body point is under the surface, so wading counts;
// swimming depends on the state alone.
nlohmann::json OnFootState(platform::World& world) {
  const RacerController* driver = Driver(world);
  if (!driver) return nullptr;
  const platform::Transform& root = driver->transform();
  const glm::vec3 at = root.position();
  const State mode = driver->mode;
  return {{"state", StateName(mode)},           {"position", {at.x, at.y, at.z}},
          {"heading", Heading(root)},           {"in_water", driver->min_body_point < driver->water_height},
          {"water_depth", driver->water_depth}, {"swimming", mode == State::Float || mode == State::Freestyle},
          {"climbing", mode == State::fmGrab}};
}

}  // namespace talvyn::pilot
