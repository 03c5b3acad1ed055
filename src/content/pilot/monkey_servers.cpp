/*
 * Signals the harness through marker files named by relative paths, so both sides must share the
 * working folder.
 */
#include "content/pilot/monkey_servers.h"

#include <filesystem>
#include <fstream>

namespace talvyn::pilot {

namespace {

std::string AskFile(Server server) { return std::string("lose-") + ServerName(server); }
std::string AnswerFile(Server server) { return std::string(ServerName(server)) + "-lost"; }

}  // namespace

const char* ServerName(Server server) { return server == Server::kBackend ? "backend" : "room"; }

void ServerSwitch::Ask(Server server, bool lost) const {
  if (lost) {
    std::ofstream(AskFile(server)) << "\n";
  } else {
    std::error_code ignored;
    std::filesystem::remove(AskFile(server), ignored);
  }
}

// Losing is done once the answer file exists, regaining once it is gone, so one comparison serves
// both.
bool ServerSwitch::Done(Server server, bool lost) const {
  std::error_code ignored;
  return std::filesystem::exists(AnswerFile(server), ignored) == lost;
}

}  // namespace talvyn::pilot
