#pragma once
// The real web backend program on a temporary folder, started for one test and killed when it ends.

#include <filesystem>
#include <string>

#include "web_support/server_process.h"

namespace web_test {

class BackendProcess {
 public:
  // Starts the program and waits for its first line ("listening on ADDR:PORT"). With a log file, the program's
  // log is appended to it; without one it goes where the test's own goes.
  explicit BackendProcess(const std::filesystem::path& data_dir, const std::filesystem::path& log_file = {});

  void Kill() { process_.Kill(); }  // at once, as a crash would
  // Sends the signal and waits for the end: the exit status, or 128 + the signal that ended it.
  int Signal(int signal) { return process_.Signal(signal); }

  bool running() const { return process_.running(); }
  const std::string& first_line() const { return process_.first_line(); }
  int port() const { return process_.port(); }
  std::string address() const { return "https://localhost:" + std::to_string(port()); }
  std::filesystem::path certificate() const { return data_dir_ / "cert.pem"; }
  std::filesystem::path database() const { return data_dir_ / "backend.sqlite3"; }

  // Runs SQL on the backend's database, to seed rows that no endpoint makes.
  bool Execute(const std::string& sql) const;

 private:
  std::filesystem::path data_dir_;
  ServerProcess process_;
};

}  // namespace web_test
