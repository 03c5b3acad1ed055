#include "web_support/backend_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace web_test {

BackendProcess::BackendProcess(const std::filesystem::path& data_dir, const std::filesystem::path& log_file)
    : data_dir_(data_dir) {
  int out[2];
  if (::pipe(out) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    if (!log_file.empty()) ::dup2(::open(log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
    ::execl(TALVYN_BACKEND_PROGRAM, TALVYN_BACKEND_PROGRAM, "--data-dir", data_dir.c_str(), "--port", "0",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::FILE* output = ::fdopen(out[0], "r");
  char line[256] = {};
  if (std::fgets(line, sizeof(line), output) != nullptr) first_line_ = line;
  std::fclose(output);
  const std::size_t colon = first_line_.rfind(':');
  if (first_line_.rfind("listening on ", 0) == 0 && colon != std::string::npos) {
    port_ = std::atoi(first_line_.c_str() + colon + 1);
  }
}

BackendProcess::~BackendProcess() { Kill(); }

void BackendProcess::Kill() {
  if (pid_ > 0) Signal(SIGKILL);
}

int BackendProcess::Signal(int signal) {
  ::kill(pid_, signal);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool BackendProcess::Execute(const std::string& sql) const {
  sqlite3* db = nullptr;
  bool done = sqlite3_open(database().c_str(), &db) == SQLITE_OK;
  if (done) {
    sqlite3_busy_timeout(db, 5000);
    done = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return done;
}

}  // namespace web_test
