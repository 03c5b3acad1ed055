#pragma once
// What `state` shows of an online room: whether the game is in one, every networked car as its owner set it up
// and as this game shows it, and the room chat's lines.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

namespace platform {
class World;
}

namespace talvyn::pilot {

// Other players' cars in the scene.
std::size_t RemoteCarCount(platform::World& world);

// `in_room`; `list`, the names of the rooms the web room list holds; `account_id`, the garage's account;
// `cars`, keyed by the owner's name (the car's object name until the owner is known), each with `id`,
// `nick`, `own`, `template`, `position`, `speed_kmh` (as it moved in the last frame), `wheels`, `parts`,
// `body_color` (RRGGBBAA of the body's paint), `suit_color` (the same of the driver's suit while he is out),
// `rpm` and `throttle` (the engine state it sounds by), `driver_out`, `plate` (the name plate's text, null
// without one) and `plate_follows` ("driver" or "car"); `chat`, the lines the HUD shows; `gates`,
// the map's locks and their doors (gates_state.h); `critters`, the map's chickens, ball and catch sounds
// (room_critters.h).
nlohmann::json RoomState(platform::World& world);

}  // namespace talvyn::pilot
