// Networked objects: spawning and removing them, their synced state and their calls.
#include <fmt/format.h>

#include <cmath>

#include "platform/log/log.h"
#include "platform/net/net_manager_engine.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

constexpr std::size_t kMaxBehaviours = 255;  // a component's index travels as one byte

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(glm::quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

NetBehaviour& BehaviourAt(NetIdentity& identity, std::uint8_t index) {
  if (index >= identity.behaviours().size())
    throw NetReadError(fmt::format("object {} has no networked component {}", identity.netId(), index));
  return *identity.behaviours()[index];
}

NetIdentity* Lookup(const std::map<std::uint32_t, Handle<NetIdentity>>& objects, std::uint32_t net_id) {
  const auto found = objects.find(net_id);
  return found == objects.end() ? nullptr : found->second.get();
}

}  // namespace

std::vector<NetBehaviour*> FindNetBehaviours(Object& object) {
  std::vector<NetBehaviour*> found = object.GetComponentsInChildren<NetBehaviour>(true);
  if (found.size() > kMaxBehaviours) {
    log::Error("{} has {} networked components; only the first {} take part", object.name(), found.size(),
               kMaxBehaviours);
    found.resize(kMaxBehaviours);
  }
  return found;
}

void WriteSection(NetWriter& out, NetBehaviour& behaviour, bool initial_state) {
  const std::size_t length_at = out.size();
  out.WriteByte(0);
  const std::size_t start = out.size();
  behaviour.OnSerialize(out, initial_state);
  out.PatchByte(length_at, static_cast<std::uint8_t>((out.size() - start) & 0xFF));
}

void ReadSection(NetReader& in, NetBehaviour& behaviour, bool initial_state) {
  const std::uint8_t expected = in.ReadByte();
  const std::size_t start = in.position();
  behaviour.OnDeserialize(in, initial_state);
  const std::size_t read = in.position() - start;
  if ((read & 0xFF) != expected)
    throw NetReadError(
        fmt::format("{} read {} bytes of a section whose length byte says {}", behaviour.typeName(), read, expected));
}

// --- Spawning ---

void NetManager::Engine::Spawn(NetIdentity& identity, NetConnection* owner, bool as_player) {
  if (Lookup(serverObjects, identity.net_id_)) {
    log::Warning("{} is spawned already", identity.object().name());
    return;
  }
  if (identity.assetName.empty()) identity.assetName = identity.object().name();  // an instance's template name
  identity.manager_ = &manager;
  identity.net_id_ = nextNetId++;
  identity.owner_ = owner;
  identity.is_server_ = true;
  identity.behaviours_ = FindNetBehaviours(identity.object());
  for (std::size_t i = 0; i < identity.behaviours_.size(); ++i) {
    identity.behaviours_[i]->index_ = static_cast<int>(i);
    identity.behaviours_[i]->identity_ = &identity;
  }
  if (owner && as_player) owner->identity = &identity.object();
  serverObjects[identity.net_id_] = &identity;
  for (NetBehaviour* behaviour : identity.behaviours_) behaviour->OnStartServer();
  for (auto& [id, peer] : peers) {
    if (peer->connection.isReady && !peer->closing) ShowTo(*peer, identity);
  }
}

void NetManager::Engine::ShowTo(NetPeer& peer, NetIdentity& identity) {
  if (peer.connection.id == kLocalConnection) return ShowOnHost(identity);
  net_messages::SpawnMessage spawn;
  spawn.netId = identity.net_id_;
  spawn.isOwner = identity.owner_ == &peer.connection;
  spawn.isLocalPlayer = spawn.isOwner && peer.connection.identity == &identity.object();
  spawn.assetName = identity.assetName;
  spawn.position = identity.transform().position();
  spawn.rotation = identity.transform().rotation();
  NetWriter state;
  for (NetBehaviour* behaviour : identity.behaviours_) WriteSection(state, *behaviour, true);
  spawn.state = state.Take();
  NetWriter message;
  manager.codecs_.WriteMessage(message, spawn);
  Queue(peer, message);
}

// A host's own client sees the server's object itself: it only learns its roles there.
void NetManager::Engine::ShowOnHost(NetIdentity& identity) {
  const NetPeer* local = FindPeer(kLocalConnection);
  identity.is_client_ = true;
  identity.is_owned_ = local && identity.owner_ == &local->connection;
  identity.is_local_player_ = identity.is_owned_ && local->connection.identity == &identity.object();
  clientObjects[identity.net_id_] = &identity;
  for (NetBehaviour* behaviour : identity.behaviours_) behaviour->OnStartClient();
  if (identity.is_local_player_) {
    for (NetBehaviour* behaviour : identity.behaviours_) behaviour->OnStartLocalPlayer();
  }
}

void NetManager::Engine::OnSpawn(const net_messages::SpawnMessage& message) {
  if (isHost()) return;  // the host's own client already has the server's object
  if (Lookup(clientObjects, message.netId)) throw NetReadError(fmt::format("object {} spawned twice", message.netId));
  if (!manager.IsSpawnable(message.assetName))
    throw NetReadError(fmt::format("\"{}\" is not a template that may be spawned", message.assetName));
  if (!IsFinite(message.position) || !IsFinite(message.rotation))
    throw NetReadError(fmt::format("object {} spawned at a pose that is not a number", message.netId));
  World& world = manager.world();
  Object* object = world.Instantiate(message.assetName, message.position, glm::normalize(message.rotation));
  NetIdentity* identity = object ? object->GetComponent<NetIdentity>() : nullptr;
  if (!identity) {
    if (object) world.DestroyImmediate(*object);
    throw NetReadError(fmt::format("\"{}\" makes no networked object", message.assetName));
  }
  identity->manager_ = &manager;
  identity->assetName = message.assetName;
  identity->net_id_ = message.netId;
  identity->is_client_ = true;
  identity->is_owned_ = message.isOwner;
  identity->is_local_player_ = message.isOwner && message.isLocalPlayer;
  identity->behaviours_ = FindNetBehaviours(*object);
  for (std::size_t i = 0; i < identity->behaviours_.size(); ++i) {
    identity->behaviours_[i]->index_ = static_cast<int>(i);
    identity->behaviours_[i]->identity_ = identity;
  }
  clientObjects[message.netId] = identity;
  try {
    NetReader state(message.state);
    for (NetBehaviour* behaviour : identity->behaviours_) ReadSection(state, *behaviour, true);
    if (!state.atEnd()) throw NetReadError(fmt::format("{} bytes left over after the spawn state", state.remaining()));
  } catch (...) {
    clientObjects.erase(message.netId);
    identity->manager_ = nullptr;
    world.DestroyImmediate(*object);
    throw;
  }
  for (NetBehaviour* behaviour : identity->behaviours_) behaviour->OnStartClient();
  if (identity->is_local_player_) {
    for (NetBehaviour* behaviour : identity->behaviours_) behaviour->OnStartLocalPlayer();
  }
}

void NetManager::Engine::OnUnspawn(const net_messages::UnspawnMessage& message) {
  if (isHost()) return;
  NetIdentity* identity = Lookup(clientObjects, message.netId);
  if (!identity) return;  // the game may have removed its copy already
  StopOnClient(*identity);
  clientObjects.erase(message.netId);
  identity->manager_ = nullptr;
  manager.world().Destroy(identity->object());
}

void NetManager::Engine::Unspawn(NetIdentity& identity) {
  serverObjects.erase(identity.net_id_);
  NetWriter message;
  manager.codecs_.WriteMessage(message, net_messages::UnspawnMessage{identity.net_id_});
  for (auto& [id, peer] : peers) {
    if (id != kLocalConnection && peer->connection.isReady) Queue(*peer, message);
  }
  if (identity.is_client_) {
    StopOnClient(identity);
    clientObjects.erase(identity.net_id_);
  }
  if (identity.owner_ && identity.owner_->identity == &identity.object()) identity.owner_->identity = nullptr;
  identity.manager_ = nullptr;
}

void NetManager::Engine::Forget(NetIdentity& identity) {
  if (identity.is_server_ && Lookup(serverObjects, identity.net_id_) == &identity) return Unspawn(identity);
  if (Lookup(clientObjects, identity.net_id_) == &identity) {
    StopOnClient(identity);
    clientObjects.erase(identity.net_id_);
  }
  identity.manager_ = nullptr;
}

void NetManager::Engine::StopOnClient(NetIdentity& identity) {
  if (!identity.is_client_) return;
  for (NetBehaviour* behaviour : identity.behaviours_) behaviour->OnStopClient();
  identity.is_client_ = identity.is_owned_ = identity.is_local_player_ = false;
}

void NetManager::Engine::DestroyClientObjects() {
  for (auto& [net_id, handle] : std::exchange(clientObjects, {})) {
    NetIdentity* identity = handle.get();
    if (!identity) continue;
    StopOnClient(*identity);
    if (isHost()) continue;  // the server's object, which the server removes
    identity->manager_ = nullptr;
    manager.world().Destroy(identity->object());
  }
}

void NetManager::Engine::DestroyServerObjects() {
  for (auto& [net_id, handle] : std::exchange(serverObjects, {})) {
    NetIdentity* identity = handle.get();
    if (!identity) continue;
    identity->manager_ = nullptr;
    identity->owner_ = nullptr;
    manager.world().Destroy(identity->object());
  }
}

// --- Synced state ---

void NetManager::Engine::Relay(NetIdentity& identity, NetBehaviour& behaviour, const NetConnection* except) {
  net_messages::StateUpdateMessage update{identity.net_id_, static_cast<std::uint8_t>(behaviour.index_), {}};
  NetWriter section;
  WriteSection(section, behaviour, false);
  update.section = section.Take();
  NetWriter message;
  manager.codecs_.WriteMessage(message, update);
  for (auto& [id, peer] : peers) {
    // A host's own client shares the server's object and needs no copy of its changes.
    if (id == kLocalConnection || !peer->connection.isReady || &peer->connection == except) continue;
    Queue(*peer, message);
  }
}

void NetManager::Engine::SyncServerState(double t) {
  for (auto& [net_id, handle] : serverObjects) {
    NetIdentity* identity = handle.get();
    if (!identity) continue;
    for (NetBehaviour* behaviour : identity->behaviours_) {
      if (!behaviour->IsDirty(t)) continue;
      // What an owner writes goes back to everyone but the owner.
      const bool owner_writes = behaviour->syncDirection == SyncDirection::kClientToServer;
      Relay(*identity, *behaviour, owner_writes ? identity->owner_ : nullptr);
      behaviour->ClearAllDirtyBits();
      behaviour->last_sync_time_ = t;
    }
  }
}

void NetManager::Engine::SyncOwnedState(double t) {
  for (auto& [net_id, handle] : clientObjects) {
    NetIdentity* identity = handle.get();
    if (!identity) continue;
    for (NetBehaviour* behaviour : identity->behaviours_) {
      if (behaviour->syncVarDirtyBits() == 0) continue;
      if (!identity->is_owned_ || behaviour->syncDirection != SyncDirection::kClientToServer) {
        behaviour->ClearAllDirtyBits();  // a copy that is not this client's to write
        continue;
      }
      if (!behaviour->IsDirty(t)) continue;
      net_messages::StateUpdateMessage update{net_id, static_cast<std::uint8_t>(behaviour->index_), {}};
      NetWriter section;
      WriteSection(section, *behaviour, false);
      update.section = section.Take();
      manager.SendToServer(update);
      behaviour->ClearAllDirtyBits();
      behaviour->last_sync_time_ = t;
    }
  }
}

void NetManager::Engine::OnServerState(NetConnection& from, const net_messages::StateUpdateMessage& message) {
  NetIdentity* identity = Lookup(serverObjects, message.netId);
  if (!identity) return;  // gone on this side while the change travelled
  NetBehaviour& behaviour = BehaviourAt(*identity, message.componentIndex);
  if (behaviour.syncDirection != SyncDirection::kClientToServer || identity->owner_ != &from) {
    if (NetPeer* peer = FindPeer(from.id))
      Drop(*peer, fmt::format("wrote the state of object {}, which it does not own", message.netId));
    return;
  }
  NetReader section(message.section);
  ReadSection(section, behaviour, false);
  if (!section.atEnd()) throw NetReadError(fmt::format("{} bytes left over after a state update", section.remaining()));
  const std::uint64_t own_changes = behaviour.dirty_bits_;
  behaviour.dirty_bits_ = behaviour.last_read_mask_;
  Relay(*identity, behaviour, &from);
  behaviour.dirty_bits_ = own_changes;
}

void NetManager::Engine::OnClientState(const net_messages::StateUpdateMessage& message) {
  if (isHost()) return;
  NetIdentity* identity = Lookup(clientObjects, message.netId);
  if (!identity) return;
  NetReader section(message.section);
  ReadSection(section, BehaviourAt(*identity, message.componentIndex), false);
  if (!section.atEnd()) throw NetReadError(fmt::format("{} bytes left over after a state update", section.remaining()));
}

// --- Calls ---

void NetManager::Engine::SendCommand(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments) {
  const NetIdentity* identity = from.identity_;
  if (!identity) return;
  const std::span<const std::byte> bytes = arguments.bytes();
  manager.SendToServer(net_messages::CommandMessage{
      {identity->net_id_, static_cast<std::uint8_t>(from.index_), function_id, {bytes.begin(), bytes.end()}}});
}

void NetManager::Engine::SendClientCall(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments) {
  const NetIdentity* identity = from.identity_;
  if (!identity || !identity->is_server_) return;
  const std::span<const std::byte> bytes = arguments.bytes();
  NetWriter message;
  manager.codecs_.WriteMessage(
      message,
      net_messages::ClientCallMessage{
          {identity->net_id_, static_cast<std::uint8_t>(from.index_), function_id, {bytes.begin(), bytes.end()}}});
  for (auto& [id, peer] : peers) {
    if (peer->connection.isReady) Queue(*peer, message);
  }
}

void NetManager::Engine::OnCommand(NetConnection& from, const net_messages::CommandMessage& message) {
  if (!from.isReady) {
    log::Warning("command {:04X} from client {} refused: it is not ready", message.functionId, from.id);
    return;
  }
  NetIdentity* identity = Lookup(serverObjects, message.netId);
  if (!identity) return;
  NetBehaviour& behaviour = BehaviourAt(*identity, message.componentIndex);
  const NetCall* call = behaviour.FindCall(message.functionId);
  if (!call || call->kind != NetCallKind::kCommand) {
    log::Warning("command {:04X} from client {} refused: {} has no such command", message.functionId, from.id,
                 behaviour.typeName());
    return;
  }
  if (call->ownerOnly && identity->owner_ != &from) {
    log::Warning("command {} from client {} refused: it does not own object {}", call->name, from.id, message.netId);
    return;
  }
  NetReader arguments(message.arguments);
  call->invoke(behaviour, arguments, &from);
}

void NetManager::Engine::OnClientCall(const net_messages::ClientCallMessage& message) {
  NetIdentity* identity = Lookup(clientObjects, message.netId);
  if (!identity) return;
  NetBehaviour& behaviour = BehaviourAt(*identity, message.componentIndex);
  const NetCall* call = behaviour.FindCall(message.functionId);
  if (!call || call->kind != NetCallKind::kClientCall) {
    log::Warning("client call {:04X} ignored: {} has no such call", message.functionId, behaviour.typeName());
    return;
  }
  NetReader arguments(message.arguments);
  call->invoke(behaviour, arguments, nullptr);
}

void NetManager::Engine::OnMisplacedCall(NetCallKind kind, const net_messages::CallMessage& message,
                                         const std::map<std::uint32_t, Handle<NetIdentity>>& objects) {
  const NetIdentity* identity = Lookup(objects, message.netId);
  const NetCall* call = nullptr;
  if (identity && message.componentIndex < identity->behaviours().size())
    call = identity->behaviours()[message.componentIndex]->FindCall(message.functionId);
  NetBehaviour::LogMisplacedCall(kind, call ? std::string(call->name) : fmt::format("{:04X}", message.functionId));
}

}  // namespace platform
