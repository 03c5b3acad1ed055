/*
 * Casts the stored component to the player's car on each call; when that gives null, SetPlace does
 * nothing.
 */
#include "online/room/games/racing_player.h"

#include "online/room/room_player_links.h"
#include "platform/scene/component.h"

namespace talvyn {

RoomPlayerCar* RacingPlayer::car() const { return dynamic_cast<RoomPlayerCar*>(np.get()); }

void RacingPlayer::SetPlace(const std::string& place) const {
  if (RoomPlayerCar* owner = car()) owner->SetAvatarTextWithPlace(place);
}

}  // namespace talvyn
