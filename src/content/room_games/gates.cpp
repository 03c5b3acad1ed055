#include "content/room_games/room_games.h"

namespace talvyn::content::room_games {

void AddGate(platform::Object&, int, const Gate&) {}

}  // namespace talvyn::content::room_games
