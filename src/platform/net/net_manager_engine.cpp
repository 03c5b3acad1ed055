// Connections, batches and the frame's two network stages.
#include "platform/net/net_manager_engine.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {

namespace {
// A clock sample this far from the smoothed offset means the peer's clock jumped: start over from it.
constexpr double kOffsetResetDistance = 1;  // s
}  // namespace

NetManager::Engine::Engine(NetManager& owner) : manager(owner) {
  net_messages::RegisterLibraryMessages(manager.codecs_);
  RegisterLibraryHandlers();
}

double NetManager::Engine::now() const { return manager.localTime(); }

std::size_t NetManager::Engine::maxFrameBytes() const {
  return transport ? transport->maxMessageSize : TcpTransport::kDefaultMaxMessageSize;
}

// --- Starting and stopping ---

// The transport is the object's own; a game whose object has none gets one with the default settings.
TcpTransport* NetManager::Engine::EnsureTransport() {
  if (!manager.transport()) transport = &manager.object().AddComponent<TcpTransport>();
  return transport.get();
}

std::optional<std::string> NetManager::Engine::Listen() {
  EnsureTransport();
  return transport->ServerStart(manager.networkAddress);
}

void NetManager::Engine::OpenLocalConnection() {
  peers[kLocalConnection] = std::make_unique<NetPeer>(kLocalConnection, "local", maxFrameBytes());
  serverPeer = std::make_unique<NetPeer>(kLocalConnection, "local", maxFrameBytes());
  clientConnected = false;
  clientReady = false;
  hostConnectPending = true;
}

void NetManager::Engine::ConnectClient() {
  EnsureTransport();
  ++clientGeneration;
  serverPeer = std::make_unique<NetPeer>(kLocalConnection, manager.networkAddress, maxFrameBytes());
  serverPeer->connection.lastMessageTime = now();
  clientConnected = false;
  clientReady = false;
  lastPing = now();
  transport->ClientConnect(manager.networkAddress);
}

void NetManager::Engine::CloseServer() {
  DestroyServerObjects();
  if (transport) transport->ServerStop();
  for (auto& [id, peer] : peers) retired.push_back(std::move(peer));
  peers.clear();
  localToClient.clear();
  localToServer.clear();
  hostConnectPending = false;
}

void NetManager::Engine::CloseClient() {
  if (!isHost() && transport) transport->ClientDisconnect();
  DestroyClientObjects();
  if (serverPeer) retired.push_back(std::move(serverPeer));
  clientConnected = false;
  clientReady = false;
}

void NetManager::Engine::ShutDownQuietly() {
  for (auto* table : {&serverObjects, &clientObjects}) {
    for (auto& [net_id, identity] : *table) {
      if (identity) {
        identity->manager_ = nullptr;
        identity->owner_ = nullptr;
      }
    }
    table->clear();
  }
  if (transport) {
    transport->ClientDisconnect();
    transport->ServerStop();
  }
  peers.clear();
  serverPeer.reset();
  retired.clear();
  clientConnected = clientReady = hostConnectPending = false;
}

// --- Receiving ---

void NetManager::Engine::Receive() {
  retired.clear();
  if (manager.mode_ == NetworkManagerMode::kOffline) return;
  if (hostConnectPending && isHost()) {
    hostConnectPending = false;
    clientConnected = true;
    manager.OnServerConnect(peers.at(kLocalConnection)->connection);
    manager.OnClientConnect();
  }
  if (transport) {
    const int generation = clientGeneration;
    for (TransportEvent& event : transport->TakeEvents(transport->receiveLimitPerFrame)) {
      if (event.connection == kLocalConnection) {
        // What a lost client's connection still had to say is not for a new one started meanwhile.
        if (manager.mode_ == NetworkManagerMode::kClientOnly && generation == clientGeneration)
          ReceiveClientEvent(event);
      } else if (event.connection != kLocalConnection && manager.isServer()) {
        ReceiveServerEvent(event);
      }
    }
  }
  if (isHost()) {
    for (const auto& batch : std::exchange(localToServer, {})) {
      if (NetPeer* local = FindPeer(kLocalConnection)) ReceiveBatch(*local, batch, true);
    }
    for (const auto& batch : std::exchange(localToClient, {})) {
      if (serverPeer && isHost()) ReceiveBatch(*serverPeer, batch, false);
    }
  }
  RemoveClosedPeers();
}

void NetManager::Engine::ReceiveServerEvent(TransportEvent& event) {
  switch (event.kind) {
    case TransportEvent::Kind::kConnected: {
      auto& peer = peers[event.connection];
      peer = std::make_unique<NetPeer>(event.connection, event.address, maxFrameBytes());
      peer->connection.lastMessageTime = now();
      log::Info("client {} connected from {}", event.connection, event.address);
      manager.OnServerConnect(peer->connection);
      break;
    }
    case TransportEvent::Kind::kData:
      if (NetPeer* peer = FindPeer(event.connection)) ReceiveBatch(*peer, event.payload, true);
      break;
    case TransportEvent::Kind::kDisconnected:
      if (NetPeer* peer = FindPeer(event.connection)) {
        log::Info("client {} left: {}", event.connection, event.reason);
        peer->closing = true;
      }
      break;
  }
}

void NetManager::Engine::ReceiveClientEvent(TransportEvent& event) {
  switch (event.kind) {
    case TransportEvent::Kind::kConnected:
      clientConnected = true;
      if (serverPeer) {
        serverPeer->connection.address = event.address;
        serverPeer->connection.lastMessageTime = now();
      }
      log::Info("connected to the server at {}", event.address);
      manager.OnClientConnect();
      break;
    case TransportEvent::Kind::kData:
      if (serverPeer) ReceiveBatch(*serverPeer, event.payload, false);
      break;
    case TransportEvent::Kind::kDisconnected:
      LoseClient(event.reason);
      break;
  }
}

void NetManager::Engine::NoteClock(NetPeer& peer, double time_stamp) {
  const double sample = time_stamp - now();
  double& offset = peer.connection.remoteTimeOffset;
  if (!peer.offsetKnown || std::abs(sample - offset) > kOffsetResetDistance || !std::isfinite(offset)) {
    offset = sample;
  } else {
    offset += (sample - offset) * kOffsetSmoothing;
  }
  peer.offsetKnown = std::isfinite(offset);
  peer.connection.lastMessageTime = now();
}

void NetManager::Engine::ReceiveBatch(NetPeer& peer, std::span<const std::byte> batch, bool on_server) {
  auto& handlers = on_server ? manager.server_handlers_ : manager.client_handlers_;
  try {
    BatchReader reader(batch);
    if (!std::isfinite(reader.timeStamp())) throw NetReadError("a batch stamped with a time that is not a number");
    NoteClock(peer, reader.timeStamp());
    while (!reader.atEnd()) {
      std::uint16_t id = 0;
      NetReader fields = reader.Next(id);
      const auto handler = handlers.find(id);
      if (handler == handlers.end()) throw NetReadError(fmt::format("no handler for message {:04X}", id));
      try {
        handler->second.handle(fields, peer.connection);
      } catch (const NetReadError&) {
        throw;
      } catch (const std::exception& e) {
        log::Error("handling message {:04X} ({}) failed: {}", id, manager.codecs_.NameOf(id), e.what());
      }
      // A handler may have ended this connection or the whole client.
      if (peer.closing || (!on_server && manager.mode_ == NetworkManagerMode::kOffline)) break;
    }
  } catch (const NetReadError& e) {
    if (on_server) {
      Drop(peer, e.what());
    } else if (!isHost()) {
      LoseClient(fmt::format("the server sent what cannot be read: {}", e.what()));
    } else {
      log::Error("the host's own client cannot read its server: {}", e.what());
    }
  }
}

void NetManager::Engine::LoseClient(const std::string& reason) {
  if (manager.mode_ != NetworkManagerMode::kClientOnly) return;
  log::Warning("the connection to the server ended: {}", reason);
  CloseClient();
  manager.mode_ = NetworkManagerMode::kOffline;
  manager.OnClientDisconnect();
}

void NetManager::Engine::Drop(NetPeer& peer, const std::string& reason) {
  if (peer.closing) return;
  log::Warning("client {} ({}) dropped: {}", peer.connection.id, peer.connection.address, reason);
  peer.closing = true;
  if (peer.connection.id != kLocalConnection && transport) transport->ServerDisconnect(peer.connection.id);
}

void NetManager::Engine::RemoveClosedPeers() {
  std::vector<NetConnectionId> gone;
  for (const auto& [id, peer] : peers) {
    if (peer->closing) gone.push_back(id);
  }
  // Each by itself: the game's handling of one may stop the whole server.
  for (NetConnectionId id : gone) {
    const auto found = peers.find(id);
    if (found == peers.end()) continue;
    NetPeer& peer = *retired.emplace_back(std::move(found->second));
    peers.erase(found);
    manager.OnServerDisconnect(peer.connection);
    for (auto& [net_id, identity] : serverObjects) {
      if (identity && identity->owner_ == &peer.connection) identity->owner_ = nullptr;
    }
  }
}

NetPeer* NetManager::Engine::FindPeer(NetConnectionId id) {
  const auto found = peers.find(id);
  return found == peers.end() || found->second->closing ? nullptr : found->second.get();
}

// --- Sending ---

void NetManager::Engine::Queue(NetPeer& peer, const NetWriter& message) {
  if (!peer.closing) peer.outgoing.Add(message.bytes(), now());
}

void NetManager::Engine::Send() {
  if (manager.mode_ != NetworkManagerMode::kOffline) {
    const double t = now();
    if (manager.isServer()) SyncServerState(t);
    if (manager.mode_ == NetworkManagerMode::kClientOnly && clientConnected) {
      SyncOwnedState(t);
      if (t - lastPing >= kPingInterval) {
        lastPing = t;
        manager.SendToServer(net_messages::PingMessage{t});
      }
    }
    WriteBatches();
  }
  RemoveClosedPeers();
}

void NetManager::Engine::WriteBatches() {
  for (auto& [id, peer] : peers) {
    if (peer->closing) continue;
    for (auto& batch : peer->outgoing.Take()) {
      if (id == kLocalConnection) {
        localToClient.push_back(std::move(batch));
      } else if (transport) {
        transport->ServerSend(id, batch);
      }
    }
  }
  // A client's messages wait in its open batch until the connection is up.
  if (serverPeer && clientConnected) {
    for (auto& batch : serverPeer->outgoing.Take()) {
      if (isHost()) {
        localToServer.push_back(std::move(batch));
      } else if (transport) {
        transport->ClientSend(batch);
      }
    }
  }
}

// --- The library's own messages ---

void NetManager::Engine::RegisterLibraryHandlers() {
  using namespace net_messages;
  manager.RegisterServerHandler<ReadyMessage>([this](NetConnection& from, const ReadyMessage&) { OnReady(from); });
  manager.RegisterServerHandler<PingMessage>([this](NetConnection& from, const PingMessage& m) { OnPing(from, m); });
  manager.RegisterServerHandler<StateUpdateMessage>(
      [this](NetConnection& from, const StateUpdateMessage& m) { OnServerState(from, m); });
  manager.RegisterServerHandler<CommandMessage>(
      [this](NetConnection& from, const CommandMessage& m) { OnCommand(from, m); });
  manager.RegisterServerHandler<ClientCallMessage>([this](NetConnection&, const ClientCallMessage& m) {
    OnMisplacedCall(NetCallKind::kClientCall, m, serverObjects);
  });

  manager.RegisterClientHandler<SpawnMessage>([this](const SpawnMessage& m) { OnSpawn(m); });
  manager.RegisterClientHandler<UnspawnMessage>([this](const UnspawnMessage& m) { OnUnspawn(m); });
  manager.RegisterClientHandler<StateUpdateMessage>([this](const StateUpdateMessage& m) { OnClientState(m); });
  manager.RegisterClientHandler<ClientCallMessage>([this](const ClientCallMessage& m) { OnClientCall(m); });
  manager.RegisterClientHandler<PongMessage>([this](const PongMessage& m) { OnPong(m); });
  manager.RegisterClientHandler<CommandMessage>(
      [this](const CommandMessage& m) { OnMisplacedCall(NetCallKind::kCommand, m, clientObjects); });
}

void NetManager::Engine::OnReady(NetConnection& from) {
  if (from.isReady) return;
  from.isReady = true;
  NetPeer* peer = FindPeer(from.id);
  if (!peer) return;
  for (auto& [net_id, identity] : serverObjects) {
    if (identity) ShowTo(*peer, *identity);
  }
}

void NetManager::Engine::OnPing(NetConnection& from, const net_messages::PingMessage& message) {
  manager.SendToConnection(from.id, net_messages::PongMessage{message.clientTime, now()});
}

void NetManager::Engine::OnPong(const net_messages::PongMessage& message) {
  const double round_trip = now() - message.clientTime;
  if (std::isfinite(round_trip) && round_trip >= 0) roundTripTime = round_trip;
}

}  // namespace platform
