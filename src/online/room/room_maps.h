#pragma once
// The online maps in the order of the garage's map list: a room's map travels in the web room list as its index
// there.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvyn {

inline constexpr std::array<std::string_view, 9> kRoomMaps = {
    "mrw", "polygon_online", "myachkovo", "bridge", "smotra", "blackhole", "rs", "sochi", "kosa",
};

// Every room map carries the start points "StartPos0" to "StartPos9", where joining cars appear.
inline constexpr int kRoomStartPoints = 10;
inline std::string StartPointName(int index) { return "StartPos" + std::to_string(index); }

// The map's index in kRoomMaps, or nothing for a map that no room has.
constexpr std::optional<int> RoomMapIndex(std::string_view map) {
  for (std::size_t i = 0; i < kRoomMaps.size(); ++i) {
    if (kRoomMaps[i] == map) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace talvyn
