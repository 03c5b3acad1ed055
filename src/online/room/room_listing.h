#pragma once
// Keeps a room in the web backend's room list while it runs: announced once its port is open, again whenever
// its player count changes and often enough for the backend not to forget it, and removed when it stops. It
// talks through the web backend client on "WebBackend", which it makes when the world has none.

#include <string>
#include <string_view>

namespace platform {
class World;
}

namespace talvyn {

class KorServer;

class RoomListing {
 public:
  static constexpr double kRefreshInterval = 20;  // s: the backend drops a room silent for 60 s
  static constexpr double kCoalesceInterval = 1;  // s: joins and leaves within this go out as one announcement

  // The room list keeps these characters as its own separators: no listed name holds them.
  static constexpr std::string_view kSeparators = ",|&";
  // `name` as the list can keep it: without the separators, and without the doubled spaces their removal leaves.
  static std::string ListableName(std::string_view name);

  // Where players reach a room that listens on `bind`: one listening on every address is reached by the host's
  // name, which is what the list then says.
  static std::string ReachableAddress(const std::string& bind);

  struct Room {
    std::string address;  // where players reach the room; a wildcard is listed as the host's name
    int port = 0;
    std::string name;
    int maxPlayers = 0;
    int map = 0;  // index in the garage's map list
    std::string password;
  };

  // Announces the room at once with `players` in it.
  RoomListing(platform::World& world, Room room, int players = 0);

  // The count changed; it is announced within kCoalesceInterval.
  void SetPlayers(int players);
  // Every frame: announces when due.
  void Update();
  // Removes the room from the list. Nothing is announced after it.
  void Withdraw();

 private:
  void Announce();

  platform::World& world_;
  KorServer& server_;
  Room room_;
  int players_ = 0;
  bool changed_ = true;
  bool withdrawn_ = false;
  double last_announced_ = 0;  // s of the game clock
};

}  // namespace talvyn
