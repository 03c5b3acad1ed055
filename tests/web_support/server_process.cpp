/*
 * Forks and executes a server program, reads its first line through a pipe, takes the port from
 * that line and later ends the program with a signal. pid_ is above zero from the fork until the
 * child has been waited for.
 */
#include "web_support/server_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace web_test {

ServerProcess::ServerProcess(const std::string& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& log_file) {
  int out[2];
  if (::pipe(out) != 0) return;
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    if (!log_file.empty()) ::dup2(::open(log_file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  // With the parent's write end closed, a child that exits without printing ends the read, and
  // first_line_ stays empty.
  std::FILE* output = ::fdopen(out[0], "r");
  char line[256] = {};
  if (std::fgets(line, sizeof(line), output) != nullptr) first_line_ = line;
  std::fclose(output);
  const std::size_t colon = first_line_.rfind(':');
  if (first_line_.rfind("listening on ", 0) == 0 && colon != std::string::npos) {
    port_ = std::atoi(first_line_.c_str() + colon + 1);
  }
}

ServerProcess::~ServerProcess() { Kill(); }

void ServerProcess::Kill() {
  if (pid_ > 0) Signal(SIGKILL);
}

int ServerProcess::Signal(int signal) {
  ::kill(pid_, signal);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Makes a later Kill(), such as the destructor's, do nothing.
  pid_ = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace web_test
