/*
 * Keeps the accounts and their pictures in SQLite and answers lookups, changes and leader board
 * pages. Lookups and lists borrow a reading connection through Database::Read; changes run as one
 * transaction each through Database::Write and mostly report success by the number of rows
 * changed. Results are copied into plain values before the statement is reset and the connection
 * goes back. A single account's place comes from the LeaderPlaces copy instead, so it may lag
 * slightly behind the pages read straight from the table.
 */
#include "backend/store/accounts.h"

namespace backend {

namespace {

// ReadAccount reads these columns by position, so the two must change together. The callers append
// their own WHERE clause.
constexpr const char* kSelectAccount =
    "SELECT id, name, password_hash, status, banned, respect, oss,"
    " EXISTS (SELECT 1 FROM user_pictures WHERE user_id = accounts.id) FROM accounts";

Account ReadAccount(const Statement& row) {
  return Account{
      .id = row.Int(0),
      .name = row.Text(1),
      .password_hash = row.Text(2),
      .status = static_cast<int>(row.Int(3)),
      .banned = static_cast<int>(row.Int(4)),
      .respect = row.Int(5),
      .oss = row.Int(6),
      .has_image = row.Int(7) != 0,
  };
}

// Takes a statement already bound but not yet stepped; no row gives an empty result.
std::optional<Account> FirstAccount(Statement& statement) {
  if (!statement.Step()) return std::nullopt;
  return ReadAccount(statement);
}

}  // namespace

std::optional<Account> AccountStore::FindByName(std::string_view name) {
  return database_.Read([&](Connection& connection) {
    // Built once and shared by the reading threads; each connection then finds its prepared
    // statement by this text.
    static const std::string sql = std::string(kSelectAccount) + " WHERE name = ?";
    auto statement = connection.Prepare(sql.c_str());
    return FirstAccount(statement.Bind(name));
  });
}

std::optional<Account> AccountStore::FindById(std::int64_t id) {
  return database_.Read([&](Connection& connection) {
    static const std::string sql = std::string(kSelectAccount) + " WHERE id = ?";
    auto statement = connection.Prepare(sql.c_str());
    return FirstAccount(statement.Bind(id));
  });
}

std::optional<std::int64_t> AccountStore::Create(std::string_view name, std::string_view password_hash) {
  return database_.Write([&](Connection& connection) -> std::optional<std::int64_t> {
    // A taken name makes the insert do nothing rather than fail. Changes must be looked at before
    // LastInsertId, which would otherwise still give the id of an earlier insert on this
    // connection.
    connection.Prepare("INSERT INTO accounts (name, password_hash) VALUES (?, ?) ON CONFLICT (name) DO NOTHING")
        .Bind(name, password_hash)
        .Run();
    if (connection.Changes() == 0) return std::nullopt;
    return connection.LastInsertId();
  });
}

// The name check and the update share one write transaction, so no other writer can take the name
// between them. Also false when no account has this id.
bool AccountStore::Rename(std::int64_t id, std::string_view new_name, std::string_view new_password_hash) {
  return database_.Write([&](Connection& connection) {
    // Leaving out the account's own row lets it keep its name while only the hash changes.
    auto taken = connection.Prepare("SELECT 1 FROM accounts WHERE name = ? AND id <> ?");
    if (taken.Bind(new_name, id).Step()) return false;
    connection.Prepare("UPDATE accounts SET name = ?, password_hash = ? WHERE id = ?")
        .Bind(new_name, new_password_hash, id)
        .Run();
    return connection.Changes() > 0;
  });
}

bool AccountStore::Delete(std::int64_t id) {
  return database_.Write([&](Connection& connection) {
    // The picture and the memberships go through the ON DELETE CASCADE of their tables, which
    // needs foreign_keys on in the connection. Changes counts only the account's own row, not the
    // cascaded ones.
    connection.Prepare("DELETE FROM accounts WHERE id = ?").Bind(id).Run();
    return connection.Changes() > 0;
  });
}

bool AccountStore::SetNumber(std::int64_t id, Number number, std::int64_t value) {
  // Indexed by the value of Number, so the order must match the enum: respect, oss, status.
  static constexpr const char* kUpdates[] = {
      "UPDATE accounts SET respect = ? WHERE id = ?",
      "UPDATE accounts SET oss = ? WHERE id = ?",
      "UPDATE accounts SET status = ? WHERE id = ?",
  };
  return database_.Write([&](Connection& connection) {
    connection.Prepare(kUpdates[static_cast<int>(number)]).Bind(value, id).Run();
    return connection.Changes() > 0;
  });
}

bool AccountStore::SetPicture(std::int64_t id, std::string_view png) {
  return database_.Write([&](Connection& connection) {
    // Selecting from accounts yields no row for an unknown id, so the result is false instead of a
    // foreign key error. A second picture for the same id replaces the first.
    connection
        .Prepare(
            "INSERT INTO user_pictures (user_id, png) SELECT id, ? FROM accounts WHERE id = ?"
            " ON CONFLICT (user_id) DO UPDATE SET png = excluded.png")
        .Bind(Blob{png}, id)
        .Run();
    return connection.Changes() > 0;
  });
}

std::optional<std::string> AccountStore::Picture(std::int64_t id) {
  return database_.Read([&](Connection& connection) -> std::optional<std::string> {
    auto statement = connection.Prepare("SELECT png FROM user_pictures WHERE user_id = ?");
    if (!statement.Bind(id).Step()) return std::nullopt;
    return statement.Bytes(0);
  });
}

std::int64_t AccountStore::NextId() {
  return database_.Read([&](Connection& connection) {
    // The sequence remembers the highest id even after its account is deleted: with 7 deleted
    // last, the answer is still 8. COALESCE turns a missing row or an empty table into 0, so a new
    // database gives 1. Nothing is reserved; a Create in between takes the number.
    auto statement = connection.Prepare(
        "SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'accounts'), 0),"
        " COALESCE((SELECT MAX(id) FROM accounts), 0)) + 1");
    statement.Bind().Step();
    return statement.Int(0);
  });
}

std::optional<std::int64_t> AccountStore::Place(std::int64_t id) {
  // Only the respect is read here, and the connection is back in the pool before PlaceOf, which
  // may need one itself to make a new board. Nesting the two could wait forever when the pool has
  // a single reader.
  const auto respect = database_.Read([&](Connection& connection) -> std::optional<std::int64_t> {
    auto statement = connection.Prepare("SELECT respect FROM accounts WHERE id = ?");
    if (!statement.Bind(id).Step()) return std::nullopt;
    return statement.Int(0);
  });
  if (!respect) return std::nullopt;
  return places_.PlaceOf(*respect, id);
}

std::vector<Leader> AccountStore::Leaders(std::int64_t offset, std::int64_t count) {
  return database_.Read([&](Connection& connection) {
    auto statement = connection.Prepare(
        "SELECT name, respect, status,"
        " CASE WHEN EXISTS (SELECT 1 FROM user_pictures WHERE user_id = accounts.id) THEN id ELSE 0 END"
        " FROM accounts ORDER BY respect DESC, id LIMIT ? OFFSET ?");
    statement.Bind(count, offset);
    std::vector<Leader> leaders;
    while (statement.Step()) {
      leaders.push_back(Leader{
          .place = offset + static_cast<std::int64_t>(leaders.size()) + 1,
          .name = statement.Text(0),
          .respect = statement.Int(1),
          .status = static_cast<int>(statement.Int(2)),
          .picture_id = statement.Int(3),
      });
    }
    return leaders;
  });
}

std::vector<std::int64_t> AccountStore::LeaderIds(std::int64_t offset, std::int64_t count) {
  return database_.Read([&](Connection& connection) {
    // The same order as in Leaders, so equal offsets and counts name the same rows while the table
    // is unchanged.
    auto statement = connection.Prepare("SELECT id FROM accounts ORDER BY respect DESC, id LIMIT ? OFFSET ?");
    return statement.Bind(count, offset).Ids();
  });
}

std::vector<std::int64_t> AccountStore::SearchIds(std::string_view part, std::int64_t offset, std::int64_t count) {
  return database_.Read([&](Connection& connection) {
    auto statement =
        connection.Prepare("SELECT id FROM accounts WHERE instr(name, ?) > 0 ORDER BY id LIMIT ? OFFSET ?");
    return statement.Bind(part, count, offset).Ids();
  });
}

}  // namespace backend
