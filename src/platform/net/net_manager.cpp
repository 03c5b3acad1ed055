/*
 * Guards the manager's public calls and passes the accepted ones to the engine, which holds the
 * peers, the spawned objects and the connection flags. The mode is kept on this side and decides
 * which calls are accepted. Awake ties the engine to the frame, receiving at kBegin and sending at
 * kNetworkSend. It also sets the zero point of localTime(), so it must run before that clock is
 * read.
 */
#include "platform/net/net_manager.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/net/net_manager_engine.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {

NetManager::NetManager() : engine_(std::make_unique<Engine>(*this)) {}

// Defined here because unique_ptr needs the complete Engine type to delete it, and the header only
// declares it.
NetManager::~NetManager() = default;

void NetManager::Awake() {
  engine_->startTime = world().time().realtimeSinceStartup;
  // OnDestroy leaves both handlers registered, so they hold a Handle and do nothing once the
  // manager is gone, where a plain pointer would dangle.
  world().AddStageHandler(FrameStage::kBegin, [self = Handle<NetManager>(this)] {
    if (self) self->engine_->Receive();
  });
  world().AddStageHandler(FrameStage::kNetworkSend, [self = Handle<NetManager>(this)] {
    if (self) self->engine_->Send();
  });
}

void NetManager::Start() { OnStartManager(); }

void NetManager::OnDestroy() {
  // Does not go through StopHost or StopClient, so this function does not itself raise
  // OnClientDisconnect on a manager being destroyed.
  engine_->ShutDownQuietly();
  mode_ = NetworkManagerMode::kOffline;
}

TcpTransport* NetManager::transport() const {
  // Looked up on first use and then kept; while none is found, each call looks again.
  if (!engine_->transport) engine_->transport = object().GetComponent<TcpTransport>();
  return engine_->transport.get();
}

// With startTime at 40 and the world's clock at 42.5, this gives 2.5.
double NetManager::localTime() const { return world().time().realtimeSinceStartup - engine_->startTime; }

double NetManager::roundTripTime() const { return engine_->roundTripTime; }

// --- Starting and stopping ---

std::optional<std::string> NetManager::StartServer() {
  if (mode_ != NetworkManagerMode::kOffline) return std::string("the network is already running");
  // A failure returns with the mode still offline, so another start can be tried.
  if (std::optional<std::string> failure = engine_->Listen()) return failure;
  mode_ = NetworkManagerMode::kServerOnly;
  return std::nullopt;
}

std::optional<std::string> NetManager::StartHost() {
  if (mode_ != NetworkManagerMode::kOffline) return std::string("the network is already running");
  if (std::optional<std::string> failure = engine_->Listen()) return failure;
  // Set before the local connection opens, so isServer() and isClient() both hold while it is
  // made.
  mode_ = NetworkManagerMode::kHost;
  engine_->OpenLocalConnection();
  return std::nullopt;
}

void NetManager::StartClient() {
  if (mode_ != NetworkManagerMode::kOffline) {
    log::Warning("a client cannot start while the network runs in mode {}", static_cast<int>(mode_));
    return;
  }
  // Set before connecting, so isClient() is already true while the outcome is pending;
  // clientConnected() tells the two apart.
  mode_ = NetworkManagerMode::kClientOnly;
  engine_->ConnectClient();
}

void NetManager::StopServer() {
  // A host stops as a whole: stopping either half ends both.
  if (mode_ == NetworkManagerMode::kHost) return StopHost();
  if (mode_ != NetworkManagerMode::kServerOnly) return;
  engine_->CloseServer();
  mode_ = NetworkManagerMode::kOffline;
}

void NetManager::StopHost() {
  if (mode_ != NetworkManagerMode::kHost) return;
  engine_->CloseClient();
  engine_->CloseServer();
  mode_ = NetworkManagerMode::kOffline;
  // Raised last, with the mode already offline, so an override may start the network again without
  // being refused.
  OnClientDisconnect();
}

void NetManager::StopClient() {
  if (mode_ == NetworkManagerMode::kHost) return StopHost();
  if (mode_ != NetworkManagerMode::kClientOnly) return;
  engine_->CloseClient();
  mode_ = NetworkManagerMode::kOffline;
  OnClientDisconnect();
}

// --- Client side ---

bool NetManager::clientConnected() const { return isClient() && engine_->clientConnected; }

bool NetManager::clientReady() const { return clientConnected() && engine_->clientReady; }

void NetManager::ClientReady() {
  if (!clientConnected()) {
    log::Warning("the ready notice waits for a connection");
    return;
  }
  // The flag makes repeated calls harmless: the notice is sent once.
  if (engine_->clientReady) return;
  engine_->clientReady = true;
  SendToServer(net_messages::ReadyMessage{});
}

void NetManager::QueueToServer(const NetWriter& message) {
  if (!isClient() || !engine_->serverPeer) {
    log::Warning("a message for the server while no client runs: not sent");
    return;
  }
  engine_->Queue(*engine_->serverPeer, message);
}

NetIdentity* NetManager::FindSpawned(std::uint32_t net_id) const {
  // The client table comes first, so on a host an id found in both gives the client's entry.
  for (const auto* table : {&engine_->clientObjects, &engine_->serverObjects}) {
    if (auto found = table->find(net_id); found != table->end()) return found->second.get();
  }
  return nullptr;
}

NetConnection* NetManager::serverConnection() const {
  return isClient() && engine_->serverPeer ? &engine_->serverPeer->connection : nullptr;
}

// --- Server side ---

void NetManager::QueueToAll(const NetWriter& message) {
  for (auto& [id, peer] : engine_->peers) {
    // Closing peers can still be in the table; they get no new messages.
    if (!peer->closing) engine_->Queue(*peer, message);
  }
}

void NetManager::QueueToConnection(NetConnectionId connection, const NetWriter& message) {
  // An id with no peer drops the message without a log entry.
  if (NetPeer* peer = engine_->FindPeer(connection)) engine_->Queue(*peer, message);
}

NetConnection* NetManager::FindConnection(NetConnectionId id) {
  NetPeer* peer = engine_->FindPeer(id);
  return peer ? &peer->connection : nullptr;
}

// The pointers lead into the engine's peers, so they must not be kept beyond the life of those
// peers.
std::vector<NetConnection*> NetManager::connections() {
  std::vector<NetConnection*> open;
  for (auto& [id, peer] : engine_->peers) {
    if (!peer->closing) open.push_back(&peer->connection);
  }
  return open;
}

void NetManager::Disconnect(NetConnectionId connection) {
  if (NetPeer* peer = engine_->FindPeer(connection)) engine_->Drop(*peer, "disconnected by the server");
}

void NetManager::RegisterSpawnable(std::string template_path) {
  // Registering a path twice keeps one entry.
  if (!IsSpawnable(template_path)) engine_->spawnable.push_back(std::move(template_path));
}

bool NetManager::IsSpawnable(std::string_view template_path) const {
  return std::find(engine_->spawnable.begin(), engine_->spawnable.end(), template_path) != engine_->spawnable.end();
}

void NetManager::Spawn(Object& object, NetConnection* owner, bool as_player) {
  NetIdentity* identity = object.GetComponent<NetIdentity>();
  if (!isServer() || !identity) {
    log::Error("{} cannot be spawned: {}", object.name(), identity ? "no server runs" : "it has no network identity");
    return;
  }
  engine_->Spawn(*identity, owner, as_player);
}

void NetManager::Unspawn(Object& object) {
  NetIdentity* identity = object.GetComponent<NetIdentity>();
  // Only an object this manager spawned as a server is withdrawn from the network; any other is
  // just destroyed.
  if (identity && identity->manager_ == this && identity->is_server_) engine_->Unspawn(*identity);
  world().Destroy(object);
}

void NetManager::OnServerDisconnect(NetConnection& connection) {
  // Gathered first, since unspawning inside the loop could change the table being walked. An
  // override that skips this version leaves the objects spawned.
  std::vector<Object*> owned;
  for (auto& [net_id, identity] : engine_->serverObjects) {
    if (identity && identity->owner_ == &connection) owned.push_back(&identity->object());
  }
  for (Object* object : owned) Unspawn(*object);
}

// --- Used by NetBehaviour and NetIdentity ---

void NetManager::QueueCommand(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments) {
  engine_->SendCommand(from, function_id, arguments);
}

void NetManager::QueueClientCall(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments) {
  engine_->SendClientCall(from, function_id, arguments);
}

void NetManager::Forget(NetIdentity& identity) { engine_->Forget(identity); }

}  // namespace platform
