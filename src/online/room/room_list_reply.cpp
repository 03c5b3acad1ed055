/*
 * Turns the backend's text into room records with one splitter used twice: the reply is cut into
 * records, each record into fields, and the fields are read by position. A record that fails a
 * check comes back as an empty optional and is passed over, so the result holds only complete
 * rooms with distinct ids.
 */
#include "online/room/room_list_reply.h"

#include <charconv>
#include <optional>
#include <set>
#include <string>

namespace talvyn {

namespace {

constexpr std::string_view kRecordSeparator = "&&&";
constexpr std::string_view kFieldSeparator = "|||";
constexpr std::size_t kFieldCount = 9;
constexpr int kHighestPort = 65535;

// Every piece between separators; empty ones kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    pieces.push_back(text.substr(from, at - from));
    from = at + separator.size();
  }
  // Runs even when nothing is left, so an empty text gives one empty piece. "a||||||b" cut at
  // "|||" gives "a", "" and "b", which keeps later fields at their positions.
  pieces.push_back(text.substr(from));
  return pieces;
}

std::optional<int> WholeNumber(std::string_view field) {
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // from_chars stops at the first character it cannot use: "12a" gives 12 with `end` short of the
  // field's end, and is refused here. A leading space or plus and a value beyond int are errors.
  if (error != std::errc() || end != field.data() + field.size() || field.empty()) return std::nullopt;
  return value;
}

std::optional<LobbyUtils::RoomInfo> ReadRecord(std::string_view record) {
  const std::vector<std::string_view> fields = Split(record, kFieldSeparator);
  // Must come before the indexing below, which reaches fields[8]. Fields after the ninth are
  // ignored.
  if (fields.size() < kFieldCount) return std::nullopt;
  const auto id = WholeNumber(fields[0]);
  const auto port = WholeNumber(fields[2]);
  const auto players = WholeNumber(fields[4]);
  const auto max_players = WholeNumber(fields[5]);
  const auto map = WholeNumber(fields[6]);
  const auto version = WholeNumber(fields[8]);
  if (!id || !port || !players || !max_players || !map || !version) return std::nullopt;
  if (*port < 1 || *port > kHighestPort) return std::nullopt;
  LobbyUtils::RoomInfo room;
  room.id = *id;
  room.address = std::string(fields[1]);
  room.port = *port;
  room.roomName = std::string(fields[3]);
  room.players = *players;
  room.maxPlayers = *max_players;
  room.map = *map;
  room.password = std::string(fields[7]);
  room.version = *version;
  return room;
}

}  // namespace

std::vector<LobbyUtils::RoomInfo> ParseRoomList(std::string_view reply) {
  std::vector<LobbyUtils::RoomInfo> rooms;
  std::set<int> ids;
  for (std::string_view record : Split(reply, kRecordSeparator)) {
    if (record.empty()) continue;
    std::optional<LobbyUtils::RoomInfo> room = ReadRecord(record);
    // A malformed record never reaches the insert, so it does not use up its id for a later good
    // one.
    if (!room || !ids.insert(room->id).second) continue;
    rooms.push_back(std::move(*room));
  }
  return rooms;
}

}  // namespace talvyn
