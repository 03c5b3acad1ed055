#pragma once
// What the garage's room pages need of the room client: the web room list, the room the player picked, and the
// ways into a room (joining one, hosting one, and what follows once the room's map stands). The room client
// (TalvynNetworkManager) implements it; the pages find it on the object "TalvynNetworkManager".

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "online/room/lobby_utils.h"

namespace talvyn {

class RoomLobby {
 public:
  // The room a row of the list stands for, or the one being created.
  struct Choice {
    std::string address;
    int port = 0;
    std::string name, password, map;
  };

  virtual ~RoomLobby() = default;

  // Asks the web backend for the room list unless a request is under way; `doLast` runs once the reply has been
  // read. A request that fails runs nothing and lets the next one start.
  virtual void RefreshRoomLabels(std::function<void()> doLast) = 0;
  // The rooms of the last reply, in the order it listed them.
  virtual std::vector<LobbyUtils::RoomInfo> ListedRooms() const = 0;

  virtual void ChooseRoom(const Choice& room) = 0;
  virtual Choice ChosenRoom() const = 0;

  // Joining: starts the client; the connection comes up in a later frame.
  virtual void ConnectRoom(const std::string& address, std::uint16_t port) = 0;
  // Hosting: the room's name, map and where it listens, then the server (with its own client when `host`).
  // Empty when the port is open, else why not; then nothing has started.
  virtual void PrepareHosting(const Choice& room) = 0;
  virtual std::optional<std::string> StartHosting(bool host) = 0;
  // Right after joining or creating: the map's clocks follow the room clock.
  virtual void RegisterRoom() = 0;
  // The room map has become the garage's background: its race, and the status of its doors and locks.
  virtual void LoadRace() = 0;
  virtual void LoadRoomObjects() = 0;
};

}  // namespace talvyn
