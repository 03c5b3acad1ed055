/*
 * Lets a networked component ask about its role and send calls to the other side. Role, id and
 * manager all come from the NetIdentity; without one the roles are false, the id is 0 and the
 * manager is null, so a send ends in a warning. Calls that pass the local checks are queued on the
 * manager.
 */
#include "platform/net/net_behaviour.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/net/net_identity.h"
#include "platform/net/net_manager.h"
#include "platform/scene/object.h"

namespace platform {

// The search through the parents runs again on each call while identity_ is unset, as its result
// is not stored.
NetIdentity* NetBehaviour::identity() const {
  return identity_ ? identity_ : object().GetComponentInParent<NetIdentity>();
}

bool NetBehaviour::isServer() const {
  const NetIdentity* id = identity();
  return id && id->isServer();
}

bool NetBehaviour::isClient() const {
  const NetIdentity* id = identity();
  return id && id->isClient();
}

bool NetBehaviour::isOwned() const {
  const NetIdentity* id = identity();
  return id && id->isOwned();
}

bool NetBehaviour::isLocalPlayer() const {
  const NetIdentity* id = identity();
  return id && id->isLocalPlayer();
}

std::uint32_t NetBehaviour::netId() const {
  const NetIdentity* id = identity();
  return id ? id->netId() : 0;
}

NetManager* NetBehaviour::manager() const {
  const NetIdentity* id = identity();
  return id ? id->manager() : nullptr;
}

bool NetBehaviour::IsDirty(double now) const { return dirty_bits_ != 0 && now - last_sync_time_ >= syncInterval; }

std::uint64_t NetBehaviour::ReadDirtyMask(NetReader& reader) {
  last_read_mask_ = reader.ReadULong();
  return last_read_mask_;
}

// The result points into the table that calls() returns, so it must not outlive that table. If two
// entries share an id, the first wins.
const NetCall* NetBehaviour::FindCall(std::uint16_t function_id) const {
  const std::span<const NetCall> table = calls();
  const auto found = std::find_if(table.begin(), table.end(), [&](const NetCall& c) { return c.id == function_id; });
  return found == table.end() ? nullptr : &*found;
}

void NetBehaviour::SendCommand(std::uint16_t function_id, const NetWriter& arguments) {
  const NetCall* call = FindCall(function_id);
  const std::string_view name = call ? call->name : std::string_view("?");
  NetManager* network = manager();
  // The null test must come first, since a behaviour without an identity has no manager to ask.
  if (!network || !network->clientReady()) {
    log::Warning("command {} not sent: the client is not connected and ready", name);
    return;
  }
  // Ownership matters only for calls marked ownerOnly; a ready client may send the others for
  // objects it does not own.
  if (call && call->ownerOnly && !isOwned()) {
    log::Warning("command {} not sent: {} is not this client's to command", name, object().name());
    return;
  }
  network->QueueCommand(*this, function_id, arguments);
}

void NetBehaviour::SendClientCall(std::uint16_t function_id, const NetWriter& arguments) {
  NetManager* network = manager();
  if (!network || !isServer()) {
    const NetCall* call = FindCall(function_id);
    log::Warning("client call {} not sent: only a server sends client calls", call ? call->name : "?");
    return;
  }
  network->QueueClientCall(*this, function_id, arguments);
}

// This only logs; stopping the misplaced call is left to the caller.
void NetBehaviour::LogMisplacedCall(NetCallKind kind, std::string_view name) {
  if (kind == NetCallKind::kCommand) {
    log::Error("Command {} called on client.", name);
  } else {
    log::Error("RPC {} called on server.", name);
  }
}

}  // namespace platform
