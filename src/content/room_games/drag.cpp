#include "content/room_games/room_games.h"

namespace talvyn::content::room_games {

void AddDragzone(platform::Object&, int, const DragStrip&) {}

}  // namespace talvyn::content::room_games
