#pragma once
// One peer of a networked game as the other side sees it: on the server one per client, on a client the one
// to the server. A host's own client is a connection like the others that never leaves the process.

#include <cstdint>
#include <string>

#include "platform/scene/handle.h"

namespace platform {

class Object;

using NetConnectionId = int;  // 0 is a host's own client; TCP connections count up from 1

struct NetConnection {
  NetConnectionId id = 0;
  std::string address;          // the peer's address, for the log
  bool isAuthenticated = true;  // no authenticator is used: every connection counts as authenticated
  bool isReady = false;         // sent its ready notice: it receives spawns, states and calls
  Handle<Object> identity;      // its player object, once the server made one for it
  double lastMessageTime = 0;   // s of the receiver's clock: when anything last arrived
  double remoteTimeOffset = 0;  // s: the peer's batch clock minus ours, smoothed (for interpolation)
};

}  // namespace platform
