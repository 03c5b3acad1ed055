#pragma once
// How the random player loses the web backend or the room and gets it back: through files in the working
// folder, which the harness that runs the servers (tests/play/monkey.sh) watches. The player creates
// "lose-backend" to have the backend stopped, and the harness answers with "backend-lost" once it is; the player
// removes "lose-backend" to have it started again on the same port, and the harness removes "backend-lost" once
// it listens. The room goes the same way with "lose-room" and "room-lost".

#include <string>

namespace talvyn::pilot {

enum class Server { kBackend, kRoom };

const char* ServerName(Server server);

class ServerSwitch {
 public:
  // Asks the harness to stop the server (`lost`) or to start it again.
  void Ask(Server server, bool lost) const;
  // Whether the harness has done what was last asked.
  bool Done(Server server, bool lost) const;
};

}  // namespace talvyn::pilot
