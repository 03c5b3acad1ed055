#include "content/room_games/room_games.h"

namespace talvyn::content::room_games {

void AddBonusRace(platform::Object&, std::span<const glm::vec3>) {}

}  // namespace talvyn::content::room_games
