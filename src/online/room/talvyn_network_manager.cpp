// The room client's life: its start, the room clock, the connection's events, the player-creation message,
// the room map's race and status requests, leaving the room and hosting one.
#include "online/room/talvyn_network_manager.h"

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "online/room/avatar3d.h"
#include "online/room/chosen_seats.h"
#include "online/room/lobby_codecs.h"
#include "online/room/room_maps.h"
#include "online/room/room_player_links.h"
#include "online/room/room_server.h"
#include "online/room/server_shutdown.h"
#include "online/room/user_avatar.h"
#include "online/room/users_list.h"
#include "online/web/kor_server.h"
#include "platform/log/log.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/onfoot/racer_controller.h"
#include "world/hud/control.h"
#include "world/level/game_control.h"
#include "world/water/kor_water_camera.h"

namespace talvyn {

namespace {

using platform::NetworkManagerMode;
using platform::Object;

constexpr const char* kRaceObject = "RaceFree";
constexpr const char* kRaceLights = "RaceLights";
// At the scene's root: the room's player panel has a "Background" of its own.
constexpr const char* kBackground = "/Background";
// Looked up both for its CarCamera and for its KorWaterCamera.
constexpr const char* kCamera = "Cam";

}  // namespace

// Registered at construction, so the lobby messages have their codecs before a connection can be
// started.
TalvynNetworkManager::TalvynNetworkManager() { RegisterLobbyCodecs(codecs()); }

// Defined here, where RoomServer is a complete type: the header only declares it, and the
// unique_ptr that holds it needs the full type to delete it.
TalvynNetworkManager::~TalvynNetworkManager() = default;

void TalvynNetworkManager::OnStartManager() {
  rooms.clear();
  // Looked up only while null, so a client found or set earlier is kept.
  if (!server) server = world().Find<KorServer>(KorServer::kObjectName);
}

void TalvynNetworkManager::Update() {
  // The clock moves before the room server runs, so the server reads this frame's time through its
  // roomClock function.
  roomTime += world().time().deltaTime;
  if (room_server_) room_server_->Update();
  if (listing_) listing_->Update();
}

// --- Connecting and announcing ---

void TalvynNetworkManager::ConnectRoom(const std::string& address, std::uint16_t port) {
  // Address and port go in before StartClient, which takes neither as an argument. Without a TCP
  // transport the port is dropped and the start is still tried.
  if (platform::TcpTransport* tcp = transport()) tcp->port = port;
  networkAddress = address;
  StartClient();
}

void TalvynNetworkManager::RegisterRoom() {
  ForEachDragzone([](RoomDragzone& zone) { zone.SetServerTime(); });
}

void TalvynNetworkManager::OnClientConnect() {
  // inRoom lets one stay load the room once: a repeated event ends here until DisconnectOnlineMap
  // clears the flag.
  if (inRoom) return;
  // Called only to fill the cached _g.
  Garage();
  platform::log::Info("TalvynNetworkManager: connected to the room at {}", networkAddress);
  if (!clientReady()) ClientReady();
  inRoom = true;
  LoadRoomGame();
}

void TalvynNetworkManager::LoadRoomGame() {
  T4::TurnGravity(false);
  garage* hub = Garage();
  if (hub) hub->DestroyPlayerCar();
  // By now gravity is off and the garage's car is gone. When T4 says offline, nothing is announced
  // and the room messages lose their handlers.
  if (!T4::IsOnline()) {
    UnregisterRoomHandlers();
    return;
  }
  if (hub) hub->ActivateGameControl(true);
  LoadPlayerOnline();
  RegisterRoomHandlers();
}

void TalvynNetworkManager::LoadPlayerOnline() {
  platform::log::Info("TalvynNetworkManager: announcing the player's car");
  // The chosen point is kept in trp, and its position goes out in the message. Without a start
  // point the car is announced at the origin (0, 0, 0).
  trp = GetPositionForPlayerCreate();
  playerCar = world().settings().GetString("CarName", GameControl::kDefaultCar);
  LobbyUtils::CreatePlayer player;
  player.id = OwnUserId();
  player.pos = trp ? trp->position() : glm::vec3(0);
  player.prefab_name = playerCar;
  // Without a garage the message still goes out: its id is then 0, and the nick, wheels, upgrades
  // and paint keep the message's own defaults.
  if (garage* hub = Garage()) {
    player.upgrades = hub->upgrades_string;
    player.nick = hub->online ? hub->online->userName() : std::string();
    player.wheels_name = hub->installed_wheels_string;
    player.led_controlller_mode = hub->led_controller_mode;
    player.paint_body_setup = hub->paint_body_setup;
    player.paint_chrome_setup = hub->paint_chrome_setup;
    player.paint_rims_setup = hub->paint_rims_setup;
    player.paint_windows_setup = hub->paint_windows_setup;
    player.paint_shade_setup = hub->paint_shade_setup;
    player.paint_shade2_setup = hub->paint_shade2_setup;
    player.paint_neon_setup = hub->paint_neon_setup;
    player.paint_ao_setup = hub->paint_ao_setup;
    player.paint_racer_setup = hub->paint_racer_setup;
  }
  SendToServer(player);
}

platform::Transform* TalvynNetworkManager::GetPositionForPlayerCreate() {
  // One name is drawn and no other is tried: if the map lacks that point the result is null, even
  // when it has other start points.
  const std::string point = StartPointName(world().random().Range(0, kRoomStartPoints));
  Object* start = world().Find(point);
  if (!start) {
    platform::log::Warning("TalvynNetworkManager: the room map has no \"{}\"", point);
    return nullptr;
  }
  return &start->transform();
}

void TalvynNetworkManager::LoadRace() {
  platform::World& w = world();
  // The path follows the room's map: a roomMap of "X" gives "Race/X/RaceFree". If there is no such
  // template, the level and the lights stay as they were.
  Object* race = w.Instantiate("Race/" + roomMap + "/" + kRaceObject);
  if (!race) return;
  // Named explicitly because DisconnectOnlineMap finds the race by this name to destroy it.
  race->SetName(kRaceObject);
  if (GameControl* level = LevelControl()) {
    level->race0 = race;
    auto* game = race->GetComponent<RoomRace>();
    // RoomRace is an interface beside Component, so this is a cross-cast; CurrentRace casts the
    // other way. An object without a RoomRace leaves level->race null.
    level->race = dynamic_cast<platform::Component*>(game);
  }
  if (auto* lights = w.Find<RoomRaceLights>(kRaceLights)) {
    // Both times are on the game clock, not the room clock: a race loaded at 120 s passes 120 and
    // 125.
    const double now = w.time().time;
    lights->RestartLights(now, now + kRaceLightsOff);
  }
}

void TalvynNetworkManager::LoadRoomObjects() {
  LoadDoors();
  LoadLocks();
}

void TalvynNetworkManager::LoadDoors() {
  if (!isClient()) return;  // a room served without a player of its own asks nothing
  const int me = OwnUserId();
  for (RoomDoor* door : world().FindObjectsOfType<RoomDoor>()) {
    SendToServer(LobbyUtils::DoorGetStatusToServer{door->id(), me});
  }
}

void TalvynNetworkManager::LoadLocks() {
  // As with the doors, a game that only serves sends no request. Otherwise one request goes out
  // per lock, with the account id as the asking player.
  if (!isClient()) return;
  const int me = OwnUserId();
  for (RoomLock* lock : world().FindObjectsOfType<RoomLock>()) {
    SendToServer(LobbyUtils::LockGetStatusToServer{lock->id(), me});
  }
}

// --- Sending for the map objects ---

void TalvynNetworkManager::SendLockActionToServer(int lockId, int actionPos) {
  // The player is named here by the id his networked car carries, not by the account id as in the
  // status requests, so it is 0 until that car has arrived.
  SendToServer(LobbyUtils::LockActionToServer{lockId, actionPos, OwnCarId()});
}

void TalvynNetworkManager::MoveBonusSendToServer(int bonusNumber, int newPlace) {
  SendToServer(LobbyUtils::PlayerGetBonusToServer{bonusNumber, newPlace});
}

void TalvynNetworkManager::MoveChickenSendToServer(int chickenId) {
  SendToServer(LobbyUtils::PlayerGetChickenToServer{chickenId});
}

void TalvynNetworkManager::SendMessageAsClient(const LobbyUtils::TalvynMessageToServer& msg) { SendToServer(msg); }

void TalvynNetworkManager::SendMessageToServer(int messsageKind, int ClientId, const std::string& value) {
  SendMessageAsClient(LobbyUtils::TalvynMessageToServer{messsageKind, ClientId, value});
}

// --- Leaving ---

void TalvynNetworkManager::ExitRoom() {
  // A client leaves at once. A host or server leaves in two stages: the notice goes out now, and
  // the ServerShutdown object made here stops the server about 3 s later, through StopHostOrServer
  // and DisconnectOnlineMap. Offline there is nothing to leave.
  switch (mode()) {
    case NetworkManagerMode::kServerOnly:
    case NetworkManagerMode::kHost:
      // Sent while the server still runs, since the clients can be told only over open
      // connections.
      SendServerStoppingMessage();
      DeleteServerFromLists();
      world().Instantiate(ServerShutdown::kTemplate);
      break;
    case NetworkManagerMode::kClientOnly:
      if (Control* hud = Hud()) hud->ClearRoomMessages();
      StopClient();
      DisconnectOnlineMap();
      break;
    case NetworkManagerMode::kOffline:
      break;
  }
}

void TalvynNetworkManager::OnClientDisconnect() {
  platform::log::Info("TalvynNetworkManager: the room connection ended");
  // A connection that ends by itself gets the same clean-up as a client's ExitRoom.
  DisconnectOnlineMap();
}

void TalvynNetworkManager::DisconnectOnlineMap() {
  platform::World& w = world();
  // Lets the next OnClientConnect load a room again.
  inRoom = false;
  DeleteAllAvatars();
  DeleteAllRacers();
  CameraOutWater();
  if (UsersList* list = PlayersList()) list->Clear();
  players.clear();
  T4::SetOnline(false);
  // The race is found by the name LoadRace gave it. A map that lacks either object is simply
  // skipped.
  for (const char* name : {kRaceObject, kBackground}) {
    if (Object* left = w.Find(name)) w.Destroy(*left);
  }
  // The chickens went with the map; the next room's are looked up afresh on its first position.
  chickens.clear();
  if (RoomRace* race = CurrentRace()) race->ApplyLayersPhysic(false);

  garage* hub = Garage();
  // The room's side is cleared by now; what follows only restores the garage and its menu, so
  // without a garage it ends here.
  if (!hub) return;
  hub->LoadBackgroundForGarage();
  if (Control* hud = Hud()) {
    hud->active = 0;
    hud->online = false;
  }
  hub->ActivateGameControl(false);
  hub->ActivateControl(false);
  hub->FadeMode(GarageMode::Menu);
  // LoadRoomGame destroyed the garage's car on the way in, so it has to be loaded again before
  // hub->car is read for the camera below.
  hub->LoadPlayerCar();
  auto* camera = w.Find<CarCamera>(kCamera);
  auto* driver = hub->car ? hub->car->GetComponent<AxisCarController>() : nullptr;
  // The camera is set up again only when the car has an AxisCarController to follow.
  if (camera && driver) camera->Init(*driver);
}

void TalvynNetworkManager::DeleteAllAvatars() {
  platform::World& w = world();
  // Found by component, but the whole object that carries it is destroyed; the same goes for the
  // 3D plates and, below, the racers.
  for (UserAvatar* plate : w.FindObjectsOfType<UserAvatar>(true)) w.Destroy(plate->object());
  for (Avatar3D* plate : w.FindObjectsOfType<Avatar3D>(true)) w.Destroy(plate->object());
}

void TalvynNetworkManager::DeleteAllRacers() {
  for (RacerController* racer : world().FindObjectsOfType<RacerController>(true)) world().Destroy(racer->object());
}

void TalvynNetworkManager::CameraOutWater() {
  if (auto* water = world().Find<KorWaterCamera>(kCamera)) water->SwitchWater(false);
}

void TalvynNetworkManager::StopHostOrServer() {
  // The mode is read before each stop, as a server without a player and a host are stopped by
  // different calls. In any other mode only the two resets below run.
  if (mode() == NetworkManagerMode::kServerOnly) StopServer();
  if (mode() == NetworkManagerMode::kHost) StopHost();
  // Released after the stop, so that an OnServerDisconnect raised while stopping still has the
  // room server's handling to pass the client to.
  room_server_.reset();
  listing_.reset();
}

void TalvynNetworkManager::SendServerStoppingMessage() {
  // Without a room server's handling the manager sends the notice itself, with the English and
  // Russian texts together in one message.
  if (room_server_) {
    room_server_->SendStopping();
  } else {
    SendToAll(LobbyUtils::ServerStopping{RoomServer::kStoppingEN, RoomServer::kStoppingRU});
  }
}

void TalvynNetworkManager::DeleteServerFromLists() {
  // Goes before DelRoom, because a later announcement could put the room back on the list. The
  // player-count callback from KeepListed checks listing_, so it too falls silent.
  listing_.reset();  // announces nothing more
  if (auto* web = world().Find<KorServer>(KorServer::kObjectName)) web->DelRoom(roomName);
}

// --- Hosting ---

std::optional<std::string> TalvynNetworkManager::StartHosting(bool host) {
  RoomServerSettings settings;
  // The stored choice plus two: a choice of 6 gives room for 8.
  settings.maxPlayers = StoredChosenSeats(world().settings()) + kPlayersBeyondChoice;
  settings.map = roomMap;
  settings.mapContent = serverMapContent;
  // Reads roomTime at each call rather than copying it, so the server follows the running clock.
  // The manager owns the room server, so the captured pointer outlives its use there.
  settings.roomClock = [this] { return roomTime; };
  // The room server's handling is in place before the first client can come in.
  auto handling = std::make_unique<RoomServer>(*this, std::move(settings));
  // Records the connection with the player's id; OnServerDisconnect later uses it to find who
  // left.
  handling->onPlayerJoined = [this](const RoomPlayer& player) {
    AddNewPlayerToLists(player.carObject.get(), player.id, player.connection, player.nick);
  };
  std::optional<std::string> failed = host ? StartHost() : StartServer();
  // On failure the local handling is destroyed on return and room_server_ stays as it was.
  if (failed) {
    platform::log::Warning("TalvynNetworkManager: cannot host on {}: {}", networkAddress, *failed);
    return failed;
  }
  room_server_ = std::move(handling);
  return std::nullopt;
}

// The web list forgets a room whose host falls silent, so the room is announced again while it runs, and soon
// after each change of its player count.
void TalvynNetworkManager::KeepListed(const RoomListing::Room& room, int players) {
  listing_ = std::make_unique<RoomListing>(world(), room, players);
  // The count is kept up to date only if StartHosting has succeeded before this call; otherwise
  // the listing keeps the number given here.
  if (!room_server_) return;
  room_server_->onPlayersChanged = [this] {
    // Both are checked at each call because leaving the room resets them separately: listing_ goes
    // first, when the room is taken off the web list, and room_server_ only once the server has
    // stopped.
    if (listing_ && room_server_) listing_->SetPlayers(room_server_->playerCount());
  };
}

void TalvynNetworkManager::OnServerConnect(platform::NetConnection& connection) {
  if (room_server_) room_server_->ClientConnected(connection);
}

void TalvynNetworkManager::OnServerDisconnect(platform::NetConnection& connection) {
  platform::log::Info("TalvynNetworkManager: client {} left the room", connection.id);
  NetManager::OnServerDisconnect(connection);
  int id = 0;
  // The event names a connection while the lists are keyed by user id, so the entry is searched
  // for: with user 42 stored on connection 3, the end of connection 3 gives 42. If no entry has
  // the connection, id stays 0.
  for (const auto& [user, info] : players) {
    if (info.connectionId == connection.id) {
      id = user;
      break;
    }
  }
  // The drag zones and the collision lists know the player by user id, which is why the id is
  // looked up before its entry is erased.
  ForEachDragzone([id](RoomDragzone& zone) { zone.RemovePlayerWithID(id); });
  players.erase(id);
  DeletePlayerFromCollisionsList(id);
  // The room server's handling tells the others itself, with the id it knows from the player's creation.
  if (room_server_) {
    room_server_->ClientLeft(connection);
  } else {
    SendToAll(LobbyUtils::PlayerLeaveRoom{id});
  }
}

void TalvynNetworkManager::SendServerTimeToAllClients() {
  // Does nothing in a game that is only a client: the room clock is sent out by the serving side
  // alone.
  if (isServer()) SendToAll(LobbyUtils::SetRoomTime{roomTime});
}

void TalvynNetworkManager::SendChickenPosition(std::uint8_t id, float x, float y, float z, float a) {
  // Likewise only the serving side reports the chickens.
  if (isServer()) SendToAll(LobbyUtils::ChickenPosToClient{id, x, y, z, a});
}

// --- Finding the scene's parts ---

garage* TalvynNetworkManager::Garage() {
  // A miss is not remembered: while _g is null, each call searches the scene again.
  if (!_g) _g = world().Find<garage>(garage::kObjectName);
  return _g;
}

GameControl* TalvynNetworkManager::LevelControl() {
  if (gc) return gc;
  garage* hub = Garage();
  // The garage's own GameControl is preferred; the scene is searched only when there is no garage
  // or it has none. The result is kept in gc for later calls.
  gc = hub && hub->gc ? hub->gc : world().FindObjectOfType<GameControl>(true);
  return gc;
}

Control* TalvynNetworkManager::Hud() {
  garage* hub = Garage();
  // Not cached here, unlike the garage and the level. If the garage holds no HUD, its search for
  // inactive objects is used; without a garage, the plain search by name.
  if (hub && hub->co) return hub->co;
  Object* found = hub ? hub->FindInactiveObject(Control::kObjectName) : world().Find(Control::kObjectName);
  return found ? found->GetComponent<Control>() : nullptr;
}

int TalvynNetworkManager::OwnUserId() {
  garage* hub = Garage();
  // 0 stands for no garage, so a message can still be built without one.
  return hub ? hub->AccountId() : 0;
}

RoomPlayerCar* TalvynNetworkManager::OwnCar() {
  GameControl* level = LevelControl();
  // Null until the level has a car, and also when that car has no RoomPlayerCar.
  return level && level->car ? level->car->GetComponent<RoomPlayerCar>() : nullptr;
}

int TalvynNetworkManager::OwnCarId() {
  RoomPlayerCar* car = OwnCar();
  return car ? car->ownerId() : 0;
}

RoomRace* TalvynNetworkManager::CurrentRace() {
  GameControl* level = LevelControl();
  // Null without a level or a race, or when the race component does not implement RoomRace.
  return level ? dynamic_cast<RoomRace*>(level->race.get()) : nullptr;
}

void TalvynNetworkManager::ForEachDragzone(const std::function<void(RoomDragzone&)>& visit) {
  // Looked up by name on each call, so no zone pointer is kept when the map is replaced, and a map
  // with one zone or none needs no special case.
  for (const char* name : {"Dragzone1", "Dragzone2"}) {
    if (auto* zone = world().Find<RoomDragzone>(name)) visit(*zone);
  }
}

}  // namespace talvyn
