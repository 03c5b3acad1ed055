#pragma once
// The game's room client, on the garage scene's object "TalvynNetworkManager" beside the TCP transport. It
// connects the garage to a room server, announces the player's car, turns each room message into an action on
// the room map's objects, runs the local copy of the room clock, keeps the room's players and takes the player
// back into the garage when the room is left. When the game hosts a room it runs the room server's handling
// (RoomServer) on the same manager. It also holds the web room list that the garage's room pages show.
//
// The work is split by concern: talvyn_network_manager.cpp (start, connection events, the player-creation
// message, leaving), room_handlers.cpp (the room messages), room_players.cpp (the player lists), room_list.cpp
// (the web room list).

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/helpers/room_run_mode.h"
#include "online/room/lobby_utils.h"
#include "online/room/map_object_links.h"
#include "online/room/room_lobby.h"
#include "online/room/server_map/server_map.h"
#include "platform/net/net_manager.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"
#include "world/hud/hud_links.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class Control;
class GameControl;
class KorServer;
class NetPhysic;
class RoomServer;
class UsersList;
class RoomPlayerCar;
class garage;

// RoomLobby: what the garage's room pages use of the manager (room_list.cpp holds its own part of it).
// RoomClockHost: the room clock and the hosting calls that the map objects use; RoomLockChannel: the locks'.
class TalvynNetworkManager : public platform::NetManager,
                             public HudRoom,
                             public RoomRunMode,
                             public RoomLobby,
                             public RoomClockHost,
                             public RoomLockChannel {
 public:
  static constexpr const char* kObjectName = "TalvynNetworkManager";
  static constexpr float kServerShutdownDelay = 3;  // s between telling the clients and stopping
  static constexpr int kChickens = 3;               // "chicken0" .. "chicken2"
  static constexpr double kRaceLightsOff = 5;       // s from a race's (re)load until its start lights go dark
  static constexpr int kPlayersBeyondChoice = 2;    // a hosted room takes the stored "playerscount" plus this

  struct PlayerInfo {
    std::string nick;
    platform::Handle<platform::Object> go;  // the player's car
    int connectionId = 0;
  };
  struct ImpulseCollisionWithOtherPlayer {
    glm::vec3 impulse{0};
    float last_collision_send_time = 0;  // s
  };
  struct ForceCollisionWithOtherPlayer {
    glm::vec3 point{0}, force{0};
    float last_collision_send_time = 0;  // s
    int force_count = 0, point_count = 0;
  };

  TalvynNetworkManager();
  ~TalvynNetworkManager() override;

  void Update() override;

  // --- The library manager's events ---
  void OnStartManager() override;
  void OnServerConnect(platform::NetConnection& connection) override;
  void OnServerDisconnect(platform::NetConnection& connection) override;
  void OnClientConnect() override;
  void OnClientDisconnect() override;

  // --- Connecting and announcing ---
  void ConnectRoom(const std::string& address, std::uint16_t port) override;
  void RegisterRoom() override;
  void LoadRoomGame();
  void LoadPlayerOnline();
  platform::Transform* GetPositionForPlayerCreate();
  void LoadRace() override;
  void LoadRoomObjects() override;
  void LoadDoors();
  void LoadLocks();
  // Starts this game as a room server (host: with its own client) on networkAddress and the transport's port.
  // Empty when the port is open, else why not; then nothing has started.
  std::optional<std::string> StartHosting(bool host) override;
  void KeepListed(const RoomListing::Room& room, int players) override;

  // --- Sending for the map objects ---
  void SendLockActionToServer(int lockId, int actionPos) override;
  void MoveBonusSendToServer(int bonusNumber, int newPlace);
  void MoveChickenSendToServer(int chickenId);
  void SendMessageAsClient(const LobbyUtils::TalvynMessageToServer& msg);

  // --- Player lists ---
  std::string GetPlayerNameFromID(int id);
  void AddUserToList(int id, platform::Object& usrObj);
  void DeletePlayerFromCollisionsList(int id);
  void AddNewPlayerToLists(platform::Object* usrObj, int id, int connectionId, const std::string& nick);
  void UpdatePlayerConnectionId(platform::Object* usrObj, int id, int connectionId, const std::string& nick);
  int GetConnectionCount();

  // --- Leaving ---
  void ExitRoom() override;
  void DisconnectOnlineMap();
  void StopHostOrServer();
  void SendServerStoppingMessage();
  void DeleteServerFromLists();
  void DeleteAllAvatars();
  void DeleteAllRacers();
  void CameraOutWater();

  // --- Hosting only ---
  void SendServerTimeToAllClients() override;
  void SendChickenPosition(std::uint8_t id, float x, float y, float z, float a) override;

  // --- Web room list (room_list.cpp) ---
  void RefreshRoomLabels(std::function<void()> doLast) override;
  void WriteServerTextToRooms();
  void AddRoom(int id, const std::string& address, int port, const std::string& room_name, int players, int max_players,
               int map, const std::string& password, int rversion);
  std::vector<LobbyUtils::RoomInfo> ListedRooms() const override;
  void ChooseRoom(const Choice& room) override;
  Choice ChosenRoom() const override;
  void PrepareHosting(const Choice& room) override;

  // --- Room message handlers (room_handlers.cpp), registered in this order while in a room ---
  void OnSetRoomTime(const LobbyUtils::SetRoomTime& msg);
  void OnPlayerGetBonusToClients(const LobbyUtils::PlayerGetBonusToClients& msg);
  void OnPlayerHitImpulse(const LobbyUtils::HitImpulse& msg);
  void OnPlayerHitForce(const LobbyUtils::HitForce& msg);
  void OnPlayerLeaveRoom(const LobbyUtils::PlayerLeaveRoom& msg);
  void OnServerStopping(const LobbyUtils::ServerStopping& msg);
  void OnMessageToClient(const LobbyUtils::TalvynMessageToClient& msg);
  void OnClientGetAllBonusPos(const LobbyUtils::AllBonusPos& msg);
  void OnLockActionToClient(const LobbyUtils::LockActionToClient& msg);
  void OnLockGetStatusToClient(const LobbyUtils::LockGetStatusToClient& msg);
  void OnDoorGetStatusToClient(const LobbyUtils::DoorGetStatusToClient& msg);
  void OnChickenPosToClient(const LobbyUtils::ChickenPosToClient& msg);
  void OnBallPosToClient(const LobbyUtils::BallPosToClient& msg);
  void OnPlayerHitChicken(const LobbyUtils::PlayerHitChicken& msg);
  void FillChickens();
  // The room's ball makes itself known here when it starts.
  void RegisterBall(platform::Component& ball);

  // --- Interfaces for the layers below and beside ---
  void SendMessageToServer(int messsageKind, int ClientId, const std::string& value) override;
  bool IsServerOnly() const override { return mode() == platform::NetworkManagerMode::kServerOnly; }
  bool hostingRoom() const override { return isServer(); }
  double roomClock() const override { return roomTime; }

  // --- Fields ---
  double roomTime = 0;  // s, the local copy of the room clock
  std::string roomAdress;
  int room_port = 0;
  std::string roomName, roomPass, roomMap;
  std::map<int, LobbyUtils::RoomInfo> rooms;  // the web room list by room id
  std::vector<int> roomOrder;                 // the room ids in the order the reply listed them
  KorServer* server = nullptr;                // the web backend client, from the scene
  bool RefreshingRooms = false;
  GameControl* gc = nullptr;
  platform::Handle<platform::Transform> trp;  // the start point chosen for the player's car
  std::string playerCar;
  bool inRoom = false;
  garage* _g = nullptr;
  NetPhysic* carNetPhysic = nullptr;
  std::map<int, PlayerInfo> players;
  std::map<int, ImpulseCollisionWithOtherPlayer> impulse_collisions;
  std::map<int, ForceCollisionWithOtherPlayer> force_collisions;
  platform::Handle<UsersList> usersList;  // found on first use
  // The map's chickens by id, filled once on the first position that arrives; a missing one stays empty.
  std::vector<platform::Handle<platform::Component>> chickens;
  platform::Handle<platform::Component> sball;         // a RoomBall, registered by the ball itself
  platform::Handle<platform::Component> audioManager;  // a RoomAudio, found on first use
  // Registers what the room server's copy of a hosted room's map is built from; the garage's set-up gives it.
  ServerMapContent serverMapContent;

 private:
  void RegisterRoomHandlers();
  void UnregisterRoomHandlers();
  garage* Garage();
  GameControl* LevelControl();
  Control* Hud();
  UsersList* PlayersList();
  int OwnUserId();
  // The own networked car (the level's car), once it has arrived.
  RoomPlayerCar* OwnCar();
  RoomRace* CurrentRace();  // the race component of "RaceFree"
  // The user id that the own networked car carries (0 before it has arrived).
  int OwnCarId();
  // Each of the drag zones the map has.
  void ForEachDragzone(const std::function<void(RoomDragzone&)>& visit);
  void DestroyPlayerObjects(int id);
  void SendPaintSetups(int ClientId, const std::string& partTypeText);
  void ApplyPaintSetup(int ClientId, const std::string& setupJson);

  std::unique_ptr<RoomServer> room_server_;  // the room server's handling while this game hosts
  std::unique_ptr<RoomListing> listing_;     // the hosted room's entry in the web room list
};

}  // namespace talvyn
