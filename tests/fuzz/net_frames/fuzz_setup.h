#pragma once
// What a fuzzed game is made ready with before the bytes arrive. A source file in this folder registers more
// (handlers of its messages, templates that may be spawned, objects to spawn) with a static FuzzSetupRegistration.

#include <vector>

#include "platform/net/net_manager.h"
#include "platform/scene/world.h"

namespace fuzzing {

struct FuzzGame {
  platform::World& world;
  platform::NetManager& manager;
  bool server;  // the bytes come from a client to this server; otherwise from a server to this client
};

using FuzzSetup = void (*)(FuzzGame& game);

struct FuzzSetupRegistration {
  explicit FuzzSetupRegistration(FuzzSetup setup);
};

// Every registered setup, in the order their files were linked.
const std::vector<FuzzSetup>& FuzzSetups();

}  // namespace fuzzing
