#pragma once
// One of the game's server programs, started for a test and killed when it ends. The program says where it
// listens on its first line ("listening on ADDR:PORT").

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace web_test {

class ServerProcess {
 public:
  // Starts the program with its arguments and waits for its first line. With a log file, the program's log is
  // appended to it; without one it goes where the test's own goes.
  ServerProcess(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& log_file = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Kill();  // at once, as a crash would
  // Sends the signal and waits for the end: the exit status, or 128 + the signal that ended it.
  int Signal(int signal);

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  const std::string& first_line() const { return first_line_; }
  int port() const { return port_; }

 private:
  pid_t pid_ = 0;
  std::string first_line_;
  int port_ = 0;
};

}  // namespace web_test
