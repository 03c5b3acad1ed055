#pragma once
// The real web backend program on a temporary folder, started for one test and killed when it ends.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace web_test {

class BackendProcess {
 public:
  // Starts the program and waits for its "listening on" line.
  explicit BackendProcess(const std::filesystem::path& data_dir);
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  void Kill();  // at once, as a crash would
  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  std::string address() const { return "https://localhost:" + std::to_string(port_); }
  std::filesystem::path certificate() const { return data_dir_ / "cert.pem"; }
  std::filesystem::path database() const { return data_dir_ / "backend.sqlite3"; }

  // Runs SQL on the backend's database, to seed rows that no endpoint makes.
  bool Execute(const std::string& sql) const;

 private:
  std::filesystem::path data_dir_;
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace web_test
