/*
 * Keeps the announced rooms in one vector behind a mutex. Announce, Remove and Open each take the
 * lock and drop expired rooms before they look, so a silent host's name and place are free again
 * without a timer. DropExpired does not lock and relies on its caller to hold the mutex.
 */
#include "backend/room_list.h"

#include <algorithm>

namespace backend {

bool RoomList::Announce(const Room& room, std::string_view sender) {
  std::lock_guard lock(mutex_);
  DropExpired();
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.room.name == room.name; });
  if (found == entries_.end()) {
    if (entries_.size() >= kMaxRooms) return false;
    Entry& entry = entries_.emplace_back(Entry{room, std::string(sender), clock_()});
    // The list's own id replaces whatever the caller set; the counter only grows, so a removed
    // room's id is not given out again.
    entry.room.id = next_id_++;
    if (entry.room.players < 0) entry.room.players = 1;
    return true;
  }
  if (found->sender != sender) return false;
  // The assignment below overwrites the whole room, so the id and player count are saved first.
  const Room before = found->room;
  found->room = room;
  found->room.id = before.id;
  if (room.players < 0) found->room.players = before.players;
  found->last_announced = clock_();
  return true;
}

bool RoomList::Remove(std::string_view name, std::string_view sender) {
  std::lock_guard lock(mutex_);
  DropExpired();
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.room.name == name; });
  if (found == entries_.end() || found->sender != sender) return false;
  entries_.erase(found);
  return true;
}

std::vector<Room> RoomList::Open() {
  std::lock_guard lock(mutex_);
  DropExpired();
  std::vector<Room> rooms;
  rooms.reserve(entries_.size());
  for (const Entry& entry : entries_) rooms.push_back(entry.room);
  return rooms;
}

void RoomList::DropExpired() {
  const auto now = clock_();
  std::erase_if(entries_, [&](const Entry& entry) { return now - entry.last_announced >= lifetime_; });
}

}  // namespace backend
