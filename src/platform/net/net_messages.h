#pragma once
// The networking library's own messages. They travel in the same batches and envelope as the game's and take
// their ids by the same rule, from the full names below, none of which shares an id with a game message.
//
// Where a message ends with bytes of its own kind (a state section, a call's arguments) they run to the end of
// the message: the batch's length prefix bounds them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/net_codecs.h"

namespace platform::net_messages {

// Client to server: this client is ready for the server's objects, their states and calls.
struct ReadyMessage {};

// Server to client: make an object from a template. `state` holds, for each networked component in order, one
// byte with the low 8 bits of its section's length and the section, the component's full state.
struct SpawnMessage {
  std::uint32_t netId = 0;
  bool isOwner = false;        // this client may write the object's client-to-server state
  bool isLocalPlayer = false;  // and it is this client's own player object
  std::string assetName;       // the template
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  std::vector<std::byte> state;
};

// Server to client: the object is gone.
struct UnspawnMessage {
  std::uint32_t netId = 0;
};

// Either way: changes of one networked component: the low 8 bits of the section's length, then the section
// (the 64-bit change mask and the changed values).
struct StateUpdateMessage {
  std::uint32_t netId = 0;
  std::uint8_t componentIndex = 0;
  std::vector<std::byte> section;  // length byte included
};

// A command (client to server) or a client call (server to client) on one networked component.
struct CallMessage {
  std::uint32_t netId = 0;
  std::uint8_t componentIndex = 0;
  std::uint16_t functionId = 0;
  std::vector<std::byte> arguments;
};
struct CommandMessage : CallMessage {};
struct ClientCallMessage : CallMessage {};

// Client to server, every couple of seconds: keeps the connection alive and measures the round trip.
struct PingMessage {
  double clientTime = 0;  // s on the client's clock
};
struct PongMessage {
  double clientTime = 0;  // as the ping carried it
  double serverTime = 0;  // s on the server's clock
};

struct NamedMessage {
  std::string_view fullName;
  std::uint16_t id;
};
// Every library message's full name and id, in the order above.
extern const std::array<NamedMessage, 8> kLibraryMessages;

void RegisterLibraryMessages(NetCodecs& codecs);

}  // namespace platform::net_messages
