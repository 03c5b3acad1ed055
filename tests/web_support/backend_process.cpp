/*
 * Starts the backend on a port the system picks and runs SQL on its database file through a
 * connection opened for each call.
 */
#include "web_support/backend_process.h"

#include <sqlite3.h>

namespace web_test {

BackendProcess::BackendProcess(const std::filesystem::path& data_dir, const std::filesystem::path& log_file)
    : data_dir_(data_dir),
      process_(TALVYN_BACKEND_PROGRAM, {"--data-dir", data_dir.string(), "--port", "0"}, log_file) {}

bool BackendProcess::Execute(const std::string& sql) const {
  sqlite3* db = nullptr;
  bool done = sqlite3_open(database().c_str(), &db) == SQLITE_OK;
  if (done) {
    // Waits up to 5 seconds for a lock the running backend may hold.
    sqlite3_busy_timeout(db, 5000);
    done = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return done;
}

}  // namespace web_test
