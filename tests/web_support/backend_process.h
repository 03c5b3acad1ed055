#pragma once
// The real web backend program on a temporary folder, started for one test and killed when it ends.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace web_test {

class BackendProcess {
 public:
  // Starts the program and waits for its first line ("listening on ADDR:PORT"). With a log file, the program's
  // log is appended to it; without one it goes where the test's own goes.
  explicit BackendProcess(const std::filesystem::path& data_dir, const std::filesystem::path& log_file = {});
  ~BackendProcess();
  BackendProcess(const BackendProcess&) = delete;
  BackendProcess& operator=(const BackendProcess&) = delete;

  void Kill();  // at once, as a crash would
  // Sends the signal and waits for the end: the exit status, or 128 + the signal that ended it.
  int Signal(int signal);

  bool running() const { return pid_ > 0; }
  const std::string& first_line() const { return first_line_; }
  int port() const { return port_; }
  std::string address() const { return "https://localhost:" + std::to_string(port_); }
  std::filesystem::path certificate() const { return data_dir_ / "cert.pem"; }
  std::filesystem::path database() const { return data_dir_ / "backend.sqlite3"; }

  // Runs SQL on the backend's database, to seed rows that no endpoint makes.
  bool Execute(const std::string& sql) const;

 private:
  std::filesystem::path data_dir_;
  pid_t pid_ = 0;
  std::string first_line_;
  int port_ = 0;
};

}  // namespace web_test
