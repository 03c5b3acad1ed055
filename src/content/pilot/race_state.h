#pragma once
// What `state` shows of a room's race games, under `room.race`.

#include <nlohmann/json_fwd.hpp>

namespace platform {
class World;
}

namespace talvyn::pilot {

// `zones`, keyed by the zone's object name, each with `phase` ("red", "yellow", "green"), `second` (of its
// cycle), `in` (the own car is in its start area), `waiting`, `runners` and `finished` (counts) and `places` (the
// runners' ids, first place first); `pickups`, keyed by name, each with its `position` and whether it is
// `taken` here; `bonus_text`, what the bonus text says; `lights`,
// the start-light board's mode ("red", "green", "off"), null without a board. Null outside a room's map.
nlohmann::json RaceState(platform::World& world);

}  // namespace talvyn::pilot
