#pragma once
// The scene objects of one player in a room, each named by its kind's prefix followed by the player's user id.
// The room client, the networked cars, the name plates and the user rows find one another by these names.

#include <string>
#include <string_view>

namespace talvyn::room_objects {

inline constexpr std::string_view kCar = "car_";           // the networked car
inline constexpr std::string_view kRacer = "racer_";       // the driver on foot
inline constexpr std::string_view kPlate = "avatar_";      // the flat name plate on the screen
inline constexpr std::string_view kPlate3D = "avatar3d_";  // the name plate over the car
inline constexpr std::string_view kRow = "roomplayer_";    // the row in the room's player list

inline std::string Name(std::string_view kind, int id) { return std::string(kind).append(std::to_string(id)); }

}  // namespace talvyn::room_objects
