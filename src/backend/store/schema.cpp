/*
 * Creates the tables and first settings in one write transaction, so a failure leaves neither half
 * behind. It can run at each start: existing tables, indexes and settings stay as they are.
 */
#include "backend/store/schema.h"

namespace backend {

namespace {

// Ids are never reused: a picture and a leader place belong to an id, and a new account must not inherit them.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  name TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  status INTEGER NOT NULL DEFAULT 0,
  banned INTEGER NOT NULL DEFAULT 0,
  respect INTEGER NOT NULL DEFAULT 0,
  oss INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS accounts_by_respect ON accounts (respect DESC, id);
CREATE TABLE IF NOT EXISTS user_pictures (
  user_id INTEGER PRIMARY KEY REFERENCES accounts (id) ON DELETE CASCADE,
  png BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS clans (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  description TEXT NOT NULL DEFAULT '',
  free_enter INTEGER NOT NULL DEFAULT 0,
  admin INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS clan_pictures (
  clan_id INTEGER PRIMARY KEY REFERENCES clans (id) ON DELETE CASCADE,
  png BLOB NOT NULL
);
CREATE TABLE IF NOT EXISTS clan_members (
  clan_id INTEGER NOT NULL REFERENCES clans (id) ON DELETE CASCADE,
  user_id INTEGER NOT NULL REFERENCES accounts (id) ON DELETE CASCADE,
  PRIMARY KEY (clan_id, user_id)
);
CREATE INDEX IF NOT EXISTS clan_members_by_user ON clan_members (user_id);
CREATE TABLE IF NOT EXISTS settings (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql";

}  // namespace

// A default reaches the file only while its key is absent; changing defaults later does not alter
// a stored setting. Likewise, a column added to a CREATE TABLE above does not appear in a table
// that already exists.
void CreateSchema(Database& database, const SettingsDefaults& defaults) {
  database.Write([&](Connection& connection) {
    // Must come before the insert is prepared, because SQLite resolves the settings table while
    // preparing.
    connection.Execute(kTables);
    auto insert = connection.Prepare("INSERT OR IGNORE INTO settings (key, value) VALUES (?, ?)");
    // One statement serves all four settings, as Bind resets it each time. Run finishes within the
    // call, so the temporary strings passed below live long enough.
    const auto put = [&](std::string_view key, std::string_view value) { insert.Bind(key, value).Run(); };
    put("active_version", std::to_string(defaults.active_version));
    put("ad_rate", std::to_string(defaults.ad_rate));
    put("show_update_promo", std::to_string(defaults.show_update_promo));
    put("update_address", defaults.update_address);
  });
}

}  // namespace backend
