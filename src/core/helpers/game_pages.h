#pragma once
// The game's pages on the web that the menus' buttons open in the player's browser.

#include <string_view>

namespace talvyn {

inline constexpr std::string_view kVkPage = "https://vk.com/talvyn";
inline constexpr std::string_view kVideoChannel = "https://www.youtube.com/@talvyn";
inline constexpr std::string_view kMakerSite = "https://talvyn.games";
inline constexpr std::string_view kTwitterPage = "https://twitter.com/talvyn";

}  // namespace talvyn
