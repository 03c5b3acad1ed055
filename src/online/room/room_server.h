#pragma once
// The room server's handling of a room: it answers and relays the room messages of the clients, spawns each
// player's car from the player-creation message, keeps the room clock, runs its own copy of the map (ServerMap:
// the drag zones' phases, the chickens, the ball under the players' cars, the doors and locks) and tells the
// others when a player leaves. It runs on a NetManager in server or host mode, the dedicated room program's and
// the game's own when it hosts; the manager calls it at the points below.
//
// The server trusts no client. A sender is known by its connection: chat lines and lock actions carry the id of
// the connection's player, whatever the message claims, and are dropped from a connection that has none yet.
// A connection creates one player: a second creation, a user id already in the room or not a user's, a car
// the game does not know, a position that is not finite and a player beyond the room's size are refused (the
// refused client is told why, with the stop notice, and closed unless it leaves on it). Room messages are taken from
// every connected client, ready or not; nothing is relayed that would not fit in one frame.
//
// Who may change a car is the library's business: a car's synced state is taken only from its owner, and so are
// the commands that its call table marks owner only.
//
// For the manager that runs it:
//   RegisterLobbyCodecs(manager.codecs());     // once, before the server starts
//   RoomServer room(manager, settings);        // registers its server handlers
//   each frame: room.Update();
//   OnServerConnect(c): room.ClientConnected(c);
//   OnServerDisconnect(c): room.ClientLeft(c), which also removes the player's car and sends PlayerLeaveRoom
//   to the others (so the manager sends no second notice);
//   before stopping: room.SendStopping(), then at least one more frame so that it leaves.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/room/lobby_utils.h"
#include "online/room/room_state.h"
#include "online/room/server_map/server_map.h"
#include "platform/net/net_connection.h"
#include "platform/scene/handle.h"

namespace platform {
class NetManager;
class NetWriter;
class Object;
}  // namespace platform

namespace talvyn {

struct RoomServerSettings {
  int maxPlayers = 10;
  std::string map;  // the room's map
  // Registers what the server's copy of the map is built from; empty: the copy is empty, and the room knows no
  // bonus place, door, lock, chicken or ball.
  ServerMapContent mapContent;
  // The room clock in seconds; empty: the server keeps its own, from zero when it starts. A hosting game passes
  // its manager's copy, which its drag zones follow.
  std::function<double()> roomClock;
  // Whether the car template of this name may be spawned; empty: the game's cars (T4::CarNames) whose
  // template the world has.
  std::function<bool(std::string_view)> isKnownCar;
};

// One player of the room.
struct RoomPlayer {
  platform::NetConnectionId connection = 0;
  int id = 0;  // user id
  std::string nick;
  std::string car;                               // the car template's name
  platform::Handle<platform::Object> carObject;  // the server's copy, "car_" + id
};

class RoomServer {
 public:
  static constexpr const char* kStoppingEN = "The server is stopped.";
  static constexpr const char* kStoppingRU = "Сервер остановлен.";
  static constexpr double kClockResendInterval = 10;    // s between two clock notices to everyone
  static constexpr double kCritterSendInterval = 0.05;  // s: chickens and ball go out at most 20 times a second
  static constexpr double kRefusalGrace = 1;  // s a refused client has to leave on the notice before it is closed
  // What one client may have relayed to everyone (chat lines, lock actions, bonus and chicken catches): a player
  // needs a few a second at most, and without a bound one client's flood, copied to every other, would make the
  // room drop the honest players as too slow to read.
  static constexpr double kRelaysPerSecond = 10;
  static constexpr double kRelayBurst = 20;

  // Why a player-creation message was refused.
  enum class Refusal { kNone, kAlreadyPlaying, kBadId, kIdTaken, kUnknownCar, kBadPosition, kFull };

  RoomServer(platform::NetManager& manager, RoomServerSettings settings);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // --- For the manager ---
  void Update();
  void ClientConnected(platform::NetConnection& connection);
  void ClientLeft(platform::NetConnection& connection);
  void SendStopping();

  // --- The room ---
  double roomTime() const;
  int playerCount() const { return static_cast<int>(players_.size()); }
  int maxPlayers() const { return settings_.maxPlayers; }
  const RoomPlayer* FindPlayer(platform::NetConnectionId connection) const;
  std::vector<RoomPlayer> Players() const;
  ServerMap& map() { return *map_; }
  const RoomState& state() const { return *state_; }

  // A player came or went (the dedicated room re-announces its count).
  std::function<void()> onPlayersChanged;
  // A player's car stands in the room (a hosting game fills its own player registry from it).
  std::function<void(const RoomPlayer&)> onPlayerJoined;

 private:
  void RegisterHandlers();
  void UnregisterHandlers();

  // --- Players (room_server_players.cpp) ---
  void OnCreatePlayer(platform::NetConnection& from, const LobbyUtils::CreatePlayer& message);
  Refusal Judge(const platform::NetConnection& from, const LobbyUtils::CreatePlayer& message) const;
  bool IsKnownCar(std::string_view name) const;
  platform::Object* MakeCar(const LobbyUtils::CreatePlayer& message);
  // Where a car asked for at `wanted` spawns: there, when no other player's car stands on it or in its lane;
  // else at the nearest start point of the map that is free in that way; else, with no such point, where no car
  // stands on it: `wanted` itself, the nearest such start point, or the nearest spot round it on the map's ground.
  glm::vec3 ClearSpawn(glm::vec3 wanted) const;
  std::optional<glm::vec3> NearestStartPoint(glm::vec3 wanted, const std::function<bool(glm::vec3)>& usable) const;
  std::optional<glm::vec3> SpotRound(glm::vec3 wanted) const;
  static glm::vec3 MovedSpawn(glm::vec3 wanted, glm::vec3 at, std::string_view where);
  bool ClearOfCars(glm::vec3 at) const;
  bool LaneClear(glm::vec3 at) const;
  void Refuse(platform::NetConnection& from, Refusal why);
  void DisconnectRefused();

  // --- Room messages (room_server_messages.cpp) ---
  void OnDoorStatus(platform::NetConnection& from, const LobbyUtils::DoorGetStatusToServer& message);
  void OnLockStatus(platform::NetConnection& from, const LobbyUtils::LockGetStatusToServer& message);
  void OnLockAction(platform::NetConnection& from, const LobbyUtils::LockActionToServer& message);
  void OnNeedAllBonusPos(platform::NetConnection& from, const LobbyUtils::PlayerNeedAllBonusPos& message);
  void OnGetBonus(platform::NetConnection& from, const LobbyUtils::PlayerGetBonusToServer& message);
  void OnGetChicken(platform::NetConnection& from, const LobbyUtils::PlayerGetChickenToServer& message);
  void OnMessageToServer(platform::NetConnection& from, const LobbyUtils::TalvynMessageToServer& message);
  void SendCritters(platform::NetConnectionId to);
  void NoteBallMove();
  void SendCritterMoves();
  void SendClock();
  // Whether a message of `bytes` fits in one frame with a batch's header.
  bool FitsOneFrame(std::size_t bytes) const;
  // Takes one relay from the sender's allowance; false, and the message is dropped, when none is left.
  bool MayRelay(const platform::NetConnection& from);

  platform::NetManager& manager_;
  platform::Handle<platform::NetManager> manager_alive_;
  RoomServerSettings settings_;
  double own_clock_start_ = 0;  // s of the manager's clock
  std::unique_ptr<ServerMap> map_;
  // Made from the map once it stands; the map's objects already report as it is built.
  std::optional<RoomState> state_;
  std::map<platform::NetConnectionId, RoomPlayer> players_;
  struct RefusedConnection {
    platform::NetConnectionId connection = 0;
    double since = 0;  // s of the manager's clock
  };
  std::vector<RefusedConnection> refused_;  // told why; closed unless they leave first
  struct RelayAllowance {
    double left = kRelayBurst;
    double since = 0;  // s of the manager's clock at the last take
  };
  std::map<platform::NetConnectionId, RelayAllowance> relays_;
  double last_clock_sent_ = 0;     // s of room time
  double last_critters_sent_ = 0;  // s of the manager's clock
};

}  // namespace talvyn
