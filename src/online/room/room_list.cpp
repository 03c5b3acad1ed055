// The manager's half of the room pages: the web room list, read from the backend's reply, and the room the
// player picked or is about to host.
#include <utility>

#include "online/room/room_list_reply.h"
#include "online/room/talvyn_network_manager.h"
#include "online/web/kor_server.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

// Waits for the list request to end, answered or not, so that a request that failed does not keep the next
// one from starting.
platform::Routine AwaitRoomList(platform::Handle<TalvynNetworkManager> manager, platform::Routine request) {
  co_await request;
  if (manager) manager->RefreshingRooms = false;
}

}  // namespace

void TalvynNetworkManager::RefreshRoomLabels(std::function<void()> doLast) {
  if (RefreshingRooms) return;
  if (!server) server = world().Find<KorServer>(KorServer::kObjectName);
  if (!server) return;
  RefreshingRooms = true;
  const platform::Handle<TalvynNetworkManager> self(this);
  auto read = [self] {
    if (self) self->WriteServerTextToRooms();
  };
  StartRoutine(AwaitRoomList(self, server->DisplayRooms(std::move(read), std::move(doLast))));
}

void TalvynNetworkManager::WriteServerTextToRooms() {
  rooms.clear();
  roomOrder.clear();
  if (server) {
    for (const LobbyUtils::RoomInfo& room : ParseRoomList(server->DisplayText)) {
      AddRoom(room.id, room.address, room.port, room.roomName, room.players, room.maxPlayers, room.map, room.password,
              room.version);
    }
  }
  RefreshingRooms = false;
}

void TalvynNetworkManager::AddRoom(int id, const std::string& address, int port, const std::string& room_name,
                                   int players, int max_players, int map, const std::string& password, int rversion) {
  if (rooms.contains(id)) return;  // the first record of an id stands
  rooms[id] = LobbyUtils::RoomInfo{id, address, port, players, max_players, map, room_name, password, rversion};
  roomOrder.push_back(id);
}

std::vector<LobbyUtils::RoomInfo> TalvynNetworkManager::ListedRooms() const {
  std::vector<LobbyUtils::RoomInfo> listed;
  for (int id : roomOrder) {
    if (const auto room = rooms.find(id); room != rooms.end()) listed.push_back(room->second);
  }
  return listed;
}

void TalvynNetworkManager::ChooseRoom(const Choice& room) {
  roomAdress = room.address;
  room_port = room.port;
  roomName = room.name;
  roomPass = room.password;
  roomMap = room.map;
}

RoomLobby::Choice TalvynNetworkManager::ChosenRoom() const {
  return {roomAdress, room_port, roomName, roomPass, roomMap};
}

void TalvynNetworkManager::PrepareHosting(const Choice& room) {
  roomName = room.name;
  roomMap = room.map;
  networkAddress = room.address;
  if (platform::TcpTransport* tcp = transport()) tcp->port = static_cast<std::uint16_t>(room.port);
}

}  // namespace talvyn
