/*
 * Adds two objects to the garage's world: a level controller that starts switched off, and the
 * network manager with its transport. The shutdown template is registered before either of them.
 */
#include "content/scenes/room_client.h"

#include "content/room_games/server_map_content.h"
#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "online/room/server_shutdown.h"
#include "online/room/talvyn_network_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

void RegisterShutdown(World& world) {
  // A template already registered is kept, so a repeated call doesn't add it twice.
  if (world.resources().FindTemplate(ServerShutdown::kTemplate)) return;
  world.resources().AddTemplate(ServerShutdown::kTemplate, [](Object& root) { root.AddComponent<ServerShutdown>(); });
}

}  // namespace

void AddRoomClient(World& world, garage& hub) {
  RegisterShutdown(world);
  // Hidden until a room plays in the garage; then it is the room's level controller.
  Object& level = world.CreateObject(GameControl::kObjectName);
  // The hub gets its pointer here, so it can reach the controller while the object is inactive.
  hub.gc = &level.AddComponent<GameControl>();
  level.SetActive(false);

  Object& room = world.CreateObject(TalvynNetworkManager::kObjectName);
  room.AddComponent<platform::TcpTransport>();
  auto& manager = room.AddComponent<TalvynNetworkManager>();
  // Each car name becomes a spawnable name, so the list in T4 decides what can be spawned.
  for (std::string_view car : T4::CarNames) manager.RegisterSpawnable(std::string(car));
  manager.serverMapContent = RegisterServerMap;
}

}  // namespace talvyn::content
