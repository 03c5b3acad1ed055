#pragma once
// The room messages' writers and readers. Every message of LobbyUtils goes on the wire under the id of its full
// name ("LobbyUtils+SetRoomTime"), its fields in declaration order with the encodings of net_writer.h. NetPos
// and the array of NetPos (the wheel poses of a networked car) have theirs here too.

#include <optional>
#include <vector>

#include "online/room/lobby_utils.h"
#include "platform/net/net_codecs.h"

namespace talvyn {

// A pose array as the wire carries it: null and empty are two different values.
using NetPosArray = std::optional<std::vector<NetPos>>;

inline constexpr std::size_t kNetPosBytes = 28;  // a position's 3 floats and a rotation's 4

void WriteNetPos(platform::NetWriter& out, const NetPos& pose);
NetPos ReadNetPos(platform::NetReader& in);
// The count (-1 for null), then each pose.
void WriteNetPosArray(platform::NetWriter& out, const NetPosArray& poses);
NetPosArray ReadNetPosArray(platform::NetReader& in);

// Registers every room message, NetPos and the NetPos array, before anything is sent or received.
void RegisterLobbyCodecs(platform::NetCodecs& codecs);

}  // namespace talvyn
