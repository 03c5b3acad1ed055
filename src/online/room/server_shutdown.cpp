/*
 * Waits out the manager's shutdown delay on the game clock, then has the manager stop serving
 * before it clears the room's map.
 */
#include "online/room/server_shutdown.h"

#include "online/room/talvyn_network_manager.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

void ServerShutdown::Start() { starttime = world().time().time; }

void ServerShutdown::Update() {
  platform::World& w = world();
  if (w.time().time <= starttime + TalvynNetworkManager::kServerShutdownDelay) return;
  // Keeps the test above false for a while should Update run again.
  starttime += kNeverAgain;
  if (auto* manager = w.Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName)) {
    manager->StopHostOrServer();
    manager->DisconnectOnlineMap();
  }
  w.Destroy(object());
}

}  // namespace talvyn
