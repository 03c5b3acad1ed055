#pragma once
// The network manager of a room that runs on its own, with no game of its own around it (the room program): it
// listens for players, runs the room server's handling, keeps the room in the web backend's list when it has
// one, and stops on request: the players are told, the room leaves the list, and once both have gone out the
// server closes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "online/room/server_map/server_map.h"
#include "platform/net/net_manager.h"

namespace talvyn {

class RoomListing;
class RoomServer;

class DedicatedRoom : public platform::NetManager {
 public:
  static constexpr double kStopGrace = 3;  // s at most that the players and the delisting take to go

  struct Settings {
    std::string map = "polygon_online";
    std::string name;  // empty: the map's English caption
    int maxPlayers = 10;
    std::string bindAddress = "127.0.0.1";
    std::uint16_t port = 0;  // 0 picks a free one
    bool listed = false;     // announce the room to the world's web backend
    // Registers what the room's own copy of the map is built from (the room program passes the game's).
    ServerMapContent mapContent;
  };

  DedicatedRoom();
  ~DedicatedRoom() override;

  // Listens and starts the room. Empty when the port is open, else why not; then nothing has started.
  std::optional<std::string> Open(Settings settings);
  std::uint16_t port() const;
  const std::string& roomName() const { return settings_.name; }
  RoomServer* room() const { return room_.get(); }

  // Begins stopping; stopped() once the players have been told and gone and the room has left the list.
  void Stop();
  bool stopped() const { return stopped_; }

  void Update() override;
  void OnServerConnect(platform::NetConnection& connection) override;
  void OnServerDisconnect(platform::NetConnection& connection) override;

 private:
  void FinishStopping();

  Settings settings_;
  std::unique_ptr<RoomServer> room_;
  std::unique_ptr<RoomListing> listing_;
  std::optional<double> stop_started_;  // s of the manager's clock
  bool stopped_ = false;
};

}  // namespace talvyn
