#pragma once
// SQLite for the backend: a file in write-ahead mode whose commits are on the disk before they return, one
// connection that writes (one transaction at a time) and a pool of connections that read beside it. Every value
// goes in through a bound parameter; the texts of the statements are constants.

#include <sqlite3.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace backend {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bytes bound as a blob rather than as text.
struct Blob {
  std::string_view bytes;
};

// One prepared statement of a connection's cache, reset when it goes.
class Statement {
 public:
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds the parameters in order, after resetting a statement that ran before.
  template <class... Values>
  Statement& Bind(const Values&... values) {
    Reset();
    int index = 0;
    (BindOne(++index, values), ...);
    return *this;
  }

  bool Step();                      // true while a row is there
  void Run();                       // steps to the end
  std::vector<std::int64_t> Ids();  // steps to the end, collecting the first column of every row

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::string Bytes(int column) const;
  bool IsNull(int column) const;

 private:
  void Reset();
  void BindOne(int index, std::int64_t value);
  void BindOne(int index, int value) { BindOne(index, static_cast<std::int64_t>(value)); }
  void BindOne(int index, std::string_view text);
  void BindOne(int index, const std::string& text) { BindOne(index, std::string_view(text)); }
  void BindOne(int index, const char* text) { BindOne(index, std::string_view(text)); }
  void BindOne(int index, Blob blob);
  void Check(int result) const;

  sqlite3_stmt* statement_;
};

class Connection {
 public:
  explicit Connection(const std::filesystem::path& file);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Statement Prepare(const char* sql);  // prepared once per connection and kept
  void Execute(const char* sql);       // statements without parameters, run once
  std::int64_t LastInsertId() const { return sqlite3_last_insert_rowid(db_); }
  int Changes() const { return sqlite3_changes(db_); }

 private:
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
};

class Database {
 public:
  Database(const std::filesystem::path& file, int readers);

  // Runs `work` (Connection&) with a reading connection. Reads see the last committed state.
  template <class Work>
  auto Read(Work&& work) {
    Lease lease(*this);
    return work(*lease.connection);
  }

  // A number that changes whenever anyone (this process or another) has committed a change to the file.
  std::int64_t ChangeCount();

  // Runs `work` (Connection&) in one transaction of the writing connection; it commits when `work` returns and
  // rolls back when it throws. Once Write returns, the change is on the disk.
  template <class Work>
  auto Write(Work&& work) {
    std::lock_guard lock(write_mutex_);
    writer_->Execute("BEGIN IMMEDIATE");
    try {
      if constexpr (std::is_void_v<decltype(work(*writer_))>) {
        work(*writer_);
        writer_->Execute("COMMIT");
      } else {
        auto result = work(*writer_);
        writer_->Execute("COMMIT");
        return result;
      }
    } catch (...) {
      writer_->Execute("ROLLBACK");
      throw;
    }
  }

 private:
  class Lease {
   public:
    explicit Lease(Database& database);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection* connection;

   private:
    Database& database_;
  };

  std::unique_ptr<Connection> writer_;
  std::mutex write_mutex_;
  std::unique_ptr<Connection> watcher_;  // sees every commit, its own being none
  std::mutex watcher_mutex_;
  std::vector<std::unique_ptr<Connection>> readers_;
  std::vector<Connection*> idle_readers_;
  std::mutex readers_mutex_;
  std::condition_variable reader_freed_;
};

}  // namespace backend
