#pragma once
// What `state` shows of a factory mission: in a mission menu, the next mission it offers; in a mission level,
// the mission played, how it stands, its clock and the cones and checkpoints behind the car.

#include <nlohmann/json_fwd.hpp>

namespace platform {
class World;
}

namespace talvyn::pilot {

// Null outside the missions. In a menu: `menu` (the hub's object name), `next` (the mission number its start
// button offers; 15 once all are won), `start_shown`. In a level: `number`, `goal` ("fmTime", "fmSpeed" or
// "fmMaxSpeedOnWay"), `state` ("waiting" until the clock starts, "running", "won" or "lost"), `clock` (s,
// penalties included), `speed_kmh` (as the clock measures it), `penalty` (s), `cones_hit`, `checkpoint` (the
// next to pass), `checkpoints` (their count) and `speed_reached`.
nlohmann::json MissionState(platform::World& world);

}  // namespace talvyn::pilot
