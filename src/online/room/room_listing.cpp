/*
 * Announces one room through the backend client, first from the constructor and then from Update,
 * until Withdraw ends it. A new player count only sets a flag, which Update weighs against the
 * unscaled time since the last announcement.
 */
#include "online/room/room_listing.h"

#include <unistd.h>

#include "core/helpers/t4c.h"
#include "online/web/kor_server.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

KorServer& FindOrMakeServer(platform::World& world) {
  if (KorServer* found = world.Find<KorServer>(KorServer::kObjectName)) return *found;
  return world.CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
}

}  // namespace

std::string RoomListing::ListableName(std::string_view name) {
  std::string kept;
  for (char c : name) {
    if (kSeparators.find(c) != std::string_view::npos) continue;
    // Compares with the last character kept, not the last one read: "a | b" loses the bar and then
    // the second space, giving "a b".
    if (c == ' ' && !kept.empty() && kept.back() == ' ') continue;
    kept.push_back(c);
  }
  return kept;
}

std::string RoomListing::ReachableAddress(const std::string& bind) {
  if (bind != "0.0.0.0" && bind != "::") return bind;
  char host[256] = {};
  // The zeroed buffer's last byte is held back, so the name stays terminated. If the lookup fails,
  // the wildcard itself is listed.
  return ::gethostname(host, sizeof host - 1) == 0 ? std::string(host) : bind;
}

RoomListing::RoomListing(platform::World& world, Room room, int players)
    : world_(world), server_(FindOrMakeServer(world)), room_(std::move(room)), players_(players) {
  room_.address = ReachableAddress(room_.address);
  Announce();
}

void RoomListing::SetPlayers(int players) {
  if (players == players_) return;
  players_ = players;
  changed_ = true;
}

void RoomListing::Update() {
  if (withdrawn_) return;
  const double since = world_.time().unscaledTime - last_announced_;
  // A change 0.4 s after an announcement waits until 1 s has passed; with no change, 20 s must
  // pass.
  if ((changed_ && since >= kCoalesceInterval) || since >= kRefreshInterval) Announce();
}

void RoomListing::Withdraw() {
  if (withdrawn_) return;
  withdrawn_ = true;
  server_.DelRoom(room_.name);
}

void RoomListing::Announce() {
  changed_ = false;
  last_announced_ = world_.time().unscaledTime;
  server_.AddRoomOnline(room_.address, room_.port, room_.name, players_, room_.maxPlayers, room_.map, room_.password,
                        T4C::Version());
}

}  // namespace talvyn
