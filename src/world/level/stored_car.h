#pragma once
// The car the player chose, as the store keeps it under "CarName".

#include <string>

namespace platform {
class World;
}  // namespace platform

namespace talvyn {

// The stored car's template name; the level's default car, with a warning, when the store names a car the game does
// not have (a damaged store, or a car of another version of the game).
std::string StoredCarName(platform::World& world);

}  // namespace talvyn
