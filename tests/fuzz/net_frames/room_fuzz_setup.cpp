// The room's side of the fuzzed frames: a server runs the room server's handling with the room messages'
// codecs, so that the frames reach every answer and relay, a player's creation and the spawn of its car included;
// a client reads every room message into handlers that keep nothing.
#include <memory>
#include <string>

#include "fuzz_setup.h"
#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/lobby_codecs.h"
#include "online/room/lobby_utils.h"
#include "online/room/room_server.h"
#include "platform/net/net_identity.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace fuzzing {

namespace {

using L = talvyn::LobbyUtils;

constexpr const char* kCar = "Uaz";  // one of the game's cars, as a bare networked template
constexpr const char* kMap = "fuzz";

// The server's copy of the map: a race whose pickups jump between two places, and a gate at the origin, its
// door "Door" and its lock "Lock" (both of id 764, in the dictionary) under the race.
void RegisterFuzzMap(platform::World& copy, std::string_view) {
  copy.resources().AddTemplate("Race/fuzz/RaceFree", [](platform::Object& race) {
    platform::World& world = race.world();
    auto& door = world.CreateObject("Door", &race.transform()).AddComponent<talvyn::Door>();
    door.rotateLocalEulerDelta = {0, 90, 0};
    auto& lock = world.CreateObject("Lock", &race.transform()).AddComponent<talvyn::Lock>();
    using Action = talvyn::Lock::LockAction;
    lock.doors = {&door};
    lock.program = {Action::Open, Action::endAction, Action::Close, Action::endAction, Action::cmdBack4pos};
    platform::Object& places = world.CreateObject("Places", &race.transform());
    for (int i = 0; i < 2; ++i) {
      race.world()
          .CreateObject("Place" + std::to_string(i), &places.transform())
          .transform()
          .SetLocalPosition({static_cast<float>(i), 0, 0});
    }
  });
}

// Runs a room server on the fuzzed game's manager for as long as the game lives.
class FuzzedRoom : public platform::Component {
 public:
  void Update() override { room->Update(); }
  std::unique_ptr<talvyn::RoomServer> room;
};

template <class T>
void Ignore(platform::NetManager& manager) {
  manager.RegisterClientHandler<T>([](const T&) {});
}

void SetUpRoom(FuzzGame& game) {
  talvyn::RegisterLobbyCodecs(game.manager.codecs());
  game.world.resources().AddTemplate(kCar, [](platform::Object& root) { root.AddComponent<platform::NetIdentity>(); });
  if (game.server) {
    auto& host = game.world.CreateObject("Room").AddComponent<FuzzedRoom>();
    host.room = std::make_unique<talvyn::RoomServer>(
        game.manager, talvyn::RoomServerSettings{.maxPlayers = 4, .map = kMap, .mapContent = RegisterFuzzMap});
    return;
  }
  game.manager.RegisterSpawnable(kCar);
  Ignore<L::SetRoomTime>(game.manager);
  Ignore<L::PlayerGetBonusToClients>(game.manager);
  Ignore<L::AllBonusPos>(game.manager);
  Ignore<L::PlayerHitChicken>(game.manager);
  Ignore<L::ChickenPosToClient>(game.manager);
  Ignore<L::BallPosToClient>(game.manager);
  Ignore<L::DoorGetStatusToClient>(game.manager);
  Ignore<L::LockGetStatusToClient>(game.manager);
  Ignore<L::LockActionToClient>(game.manager);
  Ignore<L::PlayerLeaveRoom>(game.manager);
  Ignore<L::ServerStopping>(game.manager);
  Ignore<L::TalvynMessageToClient>(game.manager);
  Ignore<L::HitForce>(game.manager);
  Ignore<L::HitImpulse>(game.manager);
}

const FuzzSetupRegistration kRoom(&SetUpRoom);

}  // namespace

}  // namespace fuzzing
