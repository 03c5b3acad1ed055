/*
 * Wraps the SQLite C interface and shares its connections among threads. A Connection keeps its
 * prepared statements and lends them out as Statement objects, which are bound, stepped, read and
 * then reset on destruction. Database opens one connection for writing, one for noticing commits
 * and a pool for reading; locks and leases keep each in the hands of one thread at a time. SQLite
 * failures surface as DatabaseError.
 */
#include "backend/store/database.h"

#include <fmt/format.h>

#include <algorithm>

namespace backend {

namespace {
constexpr int kBusyTimeoutMs = 10000;  // a reader that finds the file locked (during a checkpoint) waits this long
}  // namespace

Statement::~Statement() { Reset(); }

// Ends the statement's read, so a query left halfway does not keep holding its old view of the
// file. The result of sqlite3_reset is ignored because it only repeats an error that Step has
// already thrown.
void Statement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

void Statement::Check(int result) const {
  if (result != SQLITE_OK) {
    throw DatabaseError(fmt::format("database: {}", sqlite3_errmsg(sqlite3_db_handle(statement_))));
  }
}

void Statement::BindOne(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement_, index, value)); }

void Statement::BindOne(int index, std::string_view text) {
  // An empty view may point nowhere, which SQLite would take for NULL.
  const char* bytes = text.empty() ? "" : text.data();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text need not outlive the call.
  Check(sqlite3_bind_text64(statement_, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindOne(int index, Blob blob) {
  // A null pointer would be bound as NULL, which the NOT NULL picture columns refuse; this binds a
  // blob of length zero.
  if (blob.bytes.empty()) return Check(sqlite3_bind_zeroblob(statement_, index, 0));
  Check(sqlite3_bind_blob64(statement_, index, blob.bytes.data(), blob.bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::Step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw DatabaseError(fmt::format("database: {}", sqlite3_errmsg(sqlite3_db_handle(statement_))));
}

void Statement::Run() {
  while (Step()) {
  }
}

std::vector<std::int64_t> Statement::Ids() {
  std::vector<std::int64_t> ids;
  while (Step()) ids.push_back(Int(0));
  return ids;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
  // The text must be fetched before its length, since fetching may convert the value. The copy is
  // needed because the pointer dies with the next step or reset. NULL becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement_, column));
}

std::string Statement::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(statement_, column));
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Connection::Connection(const std::filesystem::path& file) {
  // NOMUTEX drops SQLite's own locking per connection, so a connection must never be used by two
  // threads at once.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; the message belongs to it and is
    // copied before the close.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw DatabaseError(fmt::format("cannot open the database {}: {}", file.string(), message));
  }
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = FULL");
  // Off by default in SQLite and set per connection; the cascading deletes depend on it.
  Execute("PRAGMA foreign_keys = ON");
}

Connection::~Connection() {
  // Statements go first, as sqlite3_close refuses a connection that still has some.
  for (auto& [text, statement] : cache_) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

// The same text on one connection yields the same underlying statement, so two live Statement
// objects with equal text would reset each other.
Statement Connection::Prepare(const char* sql) {
  auto& cached = cache_[sql];
  if (cached == nullptr && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached, nullptr) != SQLITE_OK) {
    cache_.erase(sql);
    throw DatabaseError(fmt::format("database: {}", sqlite3_errmsg(db_)));
  }
  return Statement(cached);
}

void Connection::Execute(const char* sql) {
  char* error = nullptr;
  // Runs all statements in the text, one after another, which lets the whole schema go in as one
  // string.
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
    sqlite3_free(error);
    throw DatabaseError(fmt::format("database: {}", message));
  }
}

Database::Database(const std::filesystem::path& file, int readers)
    : writer_(std::make_unique<Connection>(file)), watcher_(std::make_unique<Connection>(file)) {
  // At least one reader, or the first Lease would wait forever. The idle list holds plain
  // pointers; readers_ owns the connections.
  for (int i = 0; i < std::max(readers, 1); ++i) {
    readers_.push_back(std::make_unique<Connection>(file));
    idle_readers_.push_back(readers_.back().get());
  }
}

std::int64_t Database::ChangeCount() {
  std::lock_guard lock(watcher_mutex_);
  // data_version does not move for a connection's own commits, so the writer could not be asked.
  // Values compare only within one connection, hence a single watcher behind a mutex.
  auto statement = watcher_->Prepare("PRAGMA data_version");
  statement.Bind().Step();
  return statement.Int(0);
}

Database::Lease::Lease(Database& database) : database_(database) {
  std::unique_lock lock(database_.readers_mutex_);
  // Blocks without a time limit until a reader is free, so work passed to Read should not call
  // Read again.
  database_.reader_freed_.wait(lock, [&] { return !database_.idle_readers_.empty(); });
  connection = database_.idle_readers_.back();
  database_.idle_readers_.pop_back();
}

Database::Lease::~Lease() {
  {
    std::lock_guard lock(database_.readers_mutex_);
    database_.idle_readers_.push_back(connection);
  }
  database_.reader_freed_.notify_one();
}

}  // namespace backend
