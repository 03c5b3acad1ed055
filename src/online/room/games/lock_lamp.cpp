/*
 * Derives both lamps anew each frame from the door's status and switches a lamp object just when
 * its state differs; without a door, nothing changes.
 */
#include "online/room/games/lock_lamp.h"

#include "online/room/games/door.h"
#include "platform/scene/object.h"

namespace talvyn {

void LockLamp::Update() {
  if (!door) return;
  const bool open = door->status == Door::DoorStatus::dsOpened || door->status == Door::DoorStatus::dsOpening;
  if (openLight && openLight->activeSelf() != open) openLight->SetActive(open);
  if (closedLight && closedLight->activeSelf() == open) closedLight->SetActive(!open);
}

}  // namespace talvyn
