#pragma once
// The inside of NetManager: its connections with their open batches, the networked objects on each side, and
// the library's own message handling. Only the manager's source files include this.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/net_batch.h"
#include "platform/net/net_behaviour.h"
#include "platform/net/net_identity.h"
#include "platform/net/net_manager.h"
#include "platform/net/net_messages.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/handle.h"

namespace platform {

// One end of a connection as the manager keeps it: what the game sees of it and the batches waiting to leave.
struct NetPeer {
  NetPeer(NetConnectionId id, std::string address, std::size_t max_frame_bytes) : outgoing(max_frame_bytes) {
    connection.id = id;
    connection.address = std::move(address);
  }

  NetConnection connection;
  Batcher outgoing;
  bool closing = false;      // dropped or gone: nothing more is read from it or sent to it
  bool offsetKnown = false;  // remoteTimeOffset holds a first sample
};

class NetManager::Engine {
 public:
  static constexpr NetConnectionId kLocalConnection = 0;  // a host's own client, as its server sees it
  static constexpr double kPingInterval = 2;              // s between a client's keep-alive pings
  static constexpr double kOffsetSmoothing = 0.1;         // share of each new clock sample in the offset

  explicit Engine(NetManager& manager);

  // --- Frame stages ---
  void Receive();
  void Send();

  // --- Starting and stopping ---
  TcpTransport* EnsureTransport();
  std::optional<std::string> Listen();
  void OpenLocalConnection();
  void ConnectClient();
  void CloseServer();
  void CloseClient();
  void ShutDownQuietly();  // the manager is going: no events, no objects destroyed

  // --- Sending ---
  void Queue(NetPeer& peer, const NetWriter& message);
  NetPeer* FindPeer(NetConnectionId id);
  void Drop(NetPeer& peer, const std::string& reason);

  // --- Objects ---
  void Spawn(NetIdentity& identity, NetConnection* owner, bool as_player);
  void Unspawn(NetIdentity& identity);
  void Forget(NetIdentity& identity);
  void SendCommand(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments);
  void SendClientCall(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments);

  NetManager& manager;
  Handle<TcpTransport> transport;                             // the object's, found when first needed
  std::map<NetConnectionId, std::unique_ptr<NetPeer>> peers;  // the server's clients
  std::unique_ptr<NetPeer> serverPeer;                        // a client's connection to its server
  bool clientConnected = false;
  bool clientReady = false;
  bool hostConnectPending = false;  // a host's own client reports its connection at the next frame
  int clientGeneration = 0;         // counts the client's connection attempts
  double lastPing = 0;
  double roundTripTime = 0;                                          // s, from the last ping's answer
  std::vector<std::vector<std::byte>> localToClient, localToServer;  // a host's in-memory connection
  std::map<std::uint32_t, Handle<NetIdentity>> serverObjects, clientObjects;
  std::uint32_t nextNetId = 1;
  std::vector<std::string> spawnable;
  double startTime = 0;  // s of the world's real-time clock when the manager woke
  // Peers that went during this frame's handling, kept until no handler can still refer to them.
  std::vector<std::unique_ptr<NetPeer>> retired;

 private:
  std::size_t maxFrameBytes() const;
  void RegisterLibraryHandlers();
  void ReceiveServerEvent(TransportEvent& event);
  void ReceiveClientEvent(TransportEvent& event);
  void ReceiveBatch(NetPeer& peer, std::span<const std::byte> batch, bool on_server);
  void NoteClock(NetPeer& peer, double time_stamp);
  void WriteBatches();
  void RemoveClosedPeers();
  void LoseClient(const std::string& reason);

  // Library handlers.
  void OnReady(NetConnection& from);
  void OnSpawn(const net_messages::SpawnMessage& message);
  void OnUnspawn(const net_messages::UnspawnMessage& message);
  void OnServerState(NetConnection& from, const net_messages::StateUpdateMessage& message);
  void OnClientState(const net_messages::StateUpdateMessage& message);
  void OnCommand(NetConnection& from, const net_messages::CommandMessage& message);
  void OnClientCall(const net_messages::ClientCallMessage& message);
  void OnPing(NetConnection& from, const net_messages::PingMessage& message);
  void OnPong(const net_messages::PongMessage& message);
  void OnMisplacedCall(NetCallKind kind, const net_messages::CallMessage& message,
                       const std::map<std::uint32_t, Handle<NetIdentity>>& objects);

  // Objects.
  void ShowTo(NetPeer& peer, NetIdentity& identity);
  void ShowOnHost(NetIdentity& identity);
  void SyncServerState(double now);
  void SyncOwnedState(double now);
  void Relay(NetIdentity& identity, NetBehaviour& behaviour, const NetConnection* except);
  void StopOnClient(NetIdentity& identity);
  void DestroyClientObjects();
  void DestroyServerObjects();

  double now() const;
  bool isHost() const { return manager.mode_ == NetworkManagerMode::kHost; }
};

// The networked components of an object, in the order of its components and then its children's.
std::vector<NetBehaviour*> FindNetBehaviours(Object& object);
// One component's full state or changes with the length byte before it.
void WriteSection(NetWriter& out, NetBehaviour& behaviour, bool initial_state);
// Reads a section written so; a length byte that does not match what the component read raises NetReadError.
void ReadSection(NetReader& in, NetBehaviour& behaviour, bool initial_state);

}  // namespace platform
