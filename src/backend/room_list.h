#pragma once
// The open rooms, in memory: a host lists its room and repeats the announcement while it runs; a room whose host
// has been silent for the room lifetime is dropped. Only the network address that listed a room may change or
// remove it.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config.h"

namespace backend {

struct Room {
  std::int64_t id = 0;  // given by the list, kept while the room stays
  std::string address;  // where players reach the host, as the host announces it
  int port = 0;
  std::string name;
  int players = -1;  // announced: -1 keeps the count of the last announcement (1, the host, for a new room)
  int max_players = 0;
  int map = 0;
  std::string password;
  int version = 0;
};

class RoomList {
 public:
  static constexpr std::size_t kMaxRooms = 1000;  // beyond this, new rooms are refused until some go

  RoomList(Clock clock, std::chrono::seconds lifetime) : clock_(std::move(clock)), lifetime_(lifetime) {}

  // Lists a room or refreshes it; false when another address holds that name or the list is full.
  bool Announce(const Room& room, std::string_view sender);
  // False when no room has that name or another address holds it.
  bool Remove(std::string_view name, std::string_view sender);
  std::vector<Room> Open();

 private:
  struct Entry {
    Room room;
    std::string sender;
    std::chrono::steady_clock::time_point last_announced;
  };
  void DropExpired();

  Clock clock_;
  std::chrono::seconds lifetime_;
  std::mutex mutex_;
  std::vector<Entry> entries_;  // in the order the rooms were first listed
  std::int64_t next_id_ = 1;
};

}  // namespace backend
