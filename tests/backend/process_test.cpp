// The program itself: its command line and first line, a write that outlives a SIGKILL, a clean SIGTERM, and
// no password digest in its log or its database files.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "backend_fixture.h"
#include "support/temp_folder.h"
#include "web_support/backend_process.h"

namespace backend_test {
namespace {

using web_test::BackendProcess;

// Reads the whole file as text and looks for a plain substring, case and bytes exact, so a match
// may begin anywhere in a log line or a database page.
bool FileHolds(const std::filesystem::path& file, const std::string& text) {
  return test_support::ReadText(file).find(text) != std::string::npos;
}

TEST(BackendProgram, AnsweredWritesOutliveAKillAndNoSecretIsKept) {
  test_support::TempFolder folder;
  const auto data = folder.path() / "data";
  const auto log = folder.path() / "backend.log";
  // The same value serves twice: it logs in after the restart, and it is then searched for in
  // every file the backend left.
  const std::string password_digest = PasswordDigest("kill me softly");
  {
    // The inner scope ends this process object before another is started on the same data folder
    // and log.
    BackendProcess process(data, log);
    ASSERT_EQ(process.first_line(), "listening on 127.0.0.1:" + std::to_string(process.port()) + "\n");
    Client client(process.port(), data / "cert.pem");
    CreateAccount(client, "Survivor", "kill me softly");
    // The account exists by now, so the "0" comes from the wrong digest and not from an unknown
    // name.
    EXPECT_EQ(client.Post("tuser", {{"username", "Survivor"}, {"passhash", PasswordDigest("wrong")}}, "Survivor").body,
              "0");
    // SIGKILL cannot be caught, so no shutdown code gets to save anything: the account must
    // already be in the data folder. The expected status is 128 + 9 = 137.
    EXPECT_EQ(process.Signal(SIGKILL), 128 + SIGKILL);
  }
  BackendProcess restarted(data, log);
  Client client(restarted.port(), data / "cert.pem");  // the same certificate, kept in the data folder
  EXPECT_EQ(client.Post("tuser", {{"username", "Survivor"}, {"passhash", password_digest}}, "Survivor").body,
            "1|,|0|,|0|,|0|,|0|,|0");
  // A status of 0 means the program ended by itself; death by the signal would give 128 + 15 =
  // 143. It also has to be over before its files are read below.
  EXPECT_EQ(restarted.Signal(SIGTERM), 0);

  // Proves that the log does record requests, without which the absence of digests from it would
  // mean nothing.
  EXPECT_TRUE(FileHolds(log, "POST /talvyn4/tuser.php 200"));
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    EXPECT_FALSE(FileHolds(entry.path(), password_digest)) << entry.path();
    EXPECT_FALSE(FileHolds(entry.path(), "kill me softly")) << entry.path();
  }
  EXPECT_FALSE(FileHolds(log, password_digest));
  EXPECT_FALSE(FileHolds(log, Digest("Survivor")));
}

TEST(BackendProgram, RefusesASecondBackendOnTheSamePort) {
  test_support::TempFolder folder;
  BackendProcess first(folder.path() / "a", folder.path() / "a.log");
  ASSERT_GT(first.port(), 0);
  // The second backend gets a data folder of its own, so the port is all that the two share.
  const pid_t second = ::fork();
  if (second == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    // Both strings are named variables because execl takes bare pointers into them, which must
    // stay valid until the call.
    const std::string port = std::to_string(first.port());
    const std::string dir = (folder.path() / "b").string();
    ::execl(TALVYN_BACKEND_PROGRAM, TALVYN_BACKEND_PROGRAM, "--data-dir", dir.c_str(), "--port", port.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Waits for the child to end. The exact status 1 matters: 127 would mean that the program could
  // not be started at all, which is no refusal.
  int status = 0;
  ::waitpid(second, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

}  // namespace
}  // namespace backend_test
