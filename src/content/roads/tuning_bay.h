#pragma once
// The tuning bay at the far end of a highway's service station: a marked box on the forecourt under a lit
// gantry that says what it is. Driving into it opens the level's upgrade window with the parts that the
// station offers.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content {

struct Highway;

// The bay, its zone and the window, and the station's parts as the level's list. Needs the level's
// "GameControl" and the message window; a road without a station gets nothing.
void AddTuningBay(platform::World& world, const Highway& highway);

}  // namespace talvyn::content
