/*
 * Reads clans, their members and their pictures; nothing here writes. Each method borrows a
 * reading connection for one query and copies the result out before giving it back. The lists are
 * paged by count and offset over a fixed order, so pages do not overlap while the rows stay the
 * same.
 */
#include "backend/store/clans.h"

namespace backend {

std::optional<Clan> ClanStore::Find(std::int64_t id) {
  return database_.Read([&](Connection& connection) -> std::optional<Clan> {
    auto statement = connection.Prepare(
        "SELECT id, name, description, free_enter, admin,"
        " EXISTS (SELECT 1 FROM clan_pictures WHERE clan_id = clans.id) FROM clans WHERE id = ?");
    if (!statement.Bind(id).Step()) return std::nullopt;
    return Clan{
        .id = statement.Int(0),
        .name = statement.Text(1),
        .description = statement.Text(2),
        .free_enter = statement.Int(3),
        .admin = statement.Int(4),
        .has_image = statement.Int(5) != 0,
    };
  });
}

std::vector<std::int64_t> ClanStore::Ids(std::int64_t offset, std::int64_t count) {
  return database_.Read([&](Connection& connection) {
    auto statement = connection.Prepare("SELECT id FROM clans ORDER BY id LIMIT ? OFFSET ?");
    return statement.Bind(count, offset).Ids();
  });
}

std::vector<std::int64_t> ClanStore::MemberIds(std::optional<std::int64_t> clan_id, std::int64_t offset,
                                               std::int64_t count) {
  return database_.Read([&](Connection& connection) {
    if (clan_id) {
      auto statement =
          connection.Prepare("SELECT user_id FROM clan_members WHERE clan_id = ? ORDER BY user_id LIMIT ? OFFSET ?");
      return statement.Bind(*clan_id, count, offset).Ids();
    }
    // An account in two clans appears twice here, since the rows are memberships rather than
    // distinct users.
    auto statement = connection.Prepare("SELECT user_id FROM clan_members ORDER BY clan_id, user_id LIMIT ? OFFSET ?");
    return statement.Bind(count, offset).Ids();
  });
}

std::optional<std::string> ClanStore::Picture(std::int64_t id) {
  return database_.Read([&](Connection& connection) -> std::optional<std::string> {
    auto statement = connection.Prepare("SELECT png FROM clan_pictures WHERE clan_id = ?");
    // No row means no picture; a stored but empty one would come back as an empty string.
    if (!statement.Bind(id).Step()) return std::nullopt;
    return statement.Bytes(0);
  });
}

}  // namespace backend
