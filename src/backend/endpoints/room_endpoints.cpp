// The room list: hosts announce their rooms and repeat it while they run, players read the list. A room belongs
// to the network address that listed it.

#include <fmt/format.h>

#include "backend/endpoints/credentials.h"
#include "backend/endpoints/services.h"
#include "backend/names.h"

namespace backend {

namespace {

constexpr std::size_t kMaxAddressCharacters = 253;  // a host name at its longest
constexpr std::size_t kMaxPasswordCharacters = 32;
constexpr int kMaxPort = 65535;
constexpr int kMaxPlayers = 255;  // the game keeps the counts in bytes
constexpr int kMaxMap = 1000;
constexpr int kMaxVersion = 1'000'000;

// The announced room, or empty when a field is missing or refused.
std::optional<Room> ReadRoom(const Form& form) {
  const auto name = AcceptableName(form, "room_name");
  const auto address = form.Text("address");
  const auto password = form.Text("pass");
  const auto port = form.Integer("port", 1, kMaxPort);
  const auto max_players = form.Integer("max_players", 0, kMaxPlayers);
  const auto map = form.Integer("map", 0, kMaxMap);
  const auto version = form.Integer("version", 0, kMaxVersion);
  if (!name || !address || !password || !port || !max_players || !map || !version) return std::nullopt;
  if (address->empty() || !IsAcceptableFieldText(*address, kMaxAddressCharacters)) return std::nullopt;
  if (!IsAcceptableFieldText(*password, kMaxPasswordCharacters)) return std::nullopt;
  Room room{
      .address = std::string(*address),
      .port = static_cast<int>(*port),
      .name = std::string(*name),
      .max_players = static_cast<int>(*max_players),
      .map = static_cast<int>(*map),
      .password = std::string(*password),
      .version = static_cast<int>(*version),
  };
  if (form.Text("players")) {
    const auto players = form.Integer("players", 0, kMaxPlayers);
    if (!players) return std::nullopt;
    room.players = static_cast<int>(*players);
  }
  return room;
}

Reply AddRoom(Services& services, const Form& form) {
  const auto room = ReadRoom(form);
  if (!room) return Reply::BadRequest();
  return Reply::Text(services.rooms.Announce(*room, form.sender()) ? "1" : "0");
}

Reply Rooms(Services& services) {
  std::string records;
  for (const Room& room : services.rooms.Open()) {
    if (!records.empty()) records += "&&&";
    records += fmt::format("{}|||{}|||{}|||{}|||{}|||{}|||{}|||{}|||{}", room.id, room.address, room.port, room.name,
                           room.players, room.max_players, room.map, room.password, room.version);
  }
  return Reply::Text(std::move(records));
}

}  // namespace

std::vector<Endpoint> RoomEndpoints(Services& s) {
  return {
      {"rooms", Signature::Word("starthash"), [&s](const Form&) { return Rooms(s); }},
      {"addroom", Signature::Fields({"room_name"}), [&s](const Form& form) { return AddRoom(s, form); }},
      {"delroom", Signature::Fields({"room_name"}),
       [&s](const Form& form) {
         return Reply::Text(s.rooms.Remove(form.Text("room_name").value_or(""), form.sender()) ? "1" : "0");
       }},
  };
}

}  // namespace backend
