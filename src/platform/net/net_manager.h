#pragma once
// The networking library's manager: runs a game as a server, a client or both (host), on the TcpTransport of
// the same object. It owns the connections, the table of message types and their handlers, and the networked
// objects it has spawned, and it does its work at two points of the world's frame: received messages are
// handled at the start (at most the transport's receive limit of frames), and everything sent during the frame
// leaves at its end, one batch per frame of the transport.
//
// A frame's payload is a batch: the sender's clock as a double (s since its manager started, unscaled), then
// messages, each prefixed by its length as a variable-length unsigned integer; a message is its 16-bit id and
// its fields. A message whose id has no handler, a batch that cannot be taken apart or a frame that is too large
// drops the connection. A message that would not fit in one frame is not sent, with an error in the log.
//
// Derive from it to act on the manager's events (OnStartManager ... OnClientDisconnect).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/net/net_codecs.h"
#include "platform/net/net_connection.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class NetBehaviour;
class NetIdentity;
class Object;
class TcpTransport;

enum class NetworkManagerMode { kOffline = 0, kServerOnly = 1, kClientOnly = 2, kHost = 3 };

class NetManager : public Component {
 public:
  NetManager();
  ~NetManager() override;

  std::string networkAddress = "localhost";  // where a client connects; where a server listens (bind address)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  NetworkManagerMode mode() const { return mode_; }
  bool isServer() const { return mode_ == NetworkManagerMode::kServerOnly || mode_ == NetworkManagerMode::kHost; }
  bool isClient() const { return mode_ == NetworkManagerMode::kClientOnly || mode_ == NetworkManagerMode::kHost; }
  TcpTransport* transport() const;
  NetCodecs& codecs() { return codecs_; }
  // s since the manager started, unaffected by the game's time scale: the clock that stamps batches.
  double localTime() const;
  // s a client's last keep-alive took to the server and back; 0 before the first answer.
  double roundTripTime() const;

  // --- Starting and stopping ---
  // Listens on networkAddress and the transport's port. Empty when it listens, else why not (nothing starts).
  std::optional<std::string> StartServer();
  std::optional<std::string> StartHost();  // a server and this process's own client, already connected
  void StartClient();                      // connects to networkAddress; the outcome comes as an event
  void StopServer();
  void StopHost();
  void StopClient();

  // --- Client side ---
  bool clientConnected() const;
  bool clientReady() const;
  // Sends the ready notice: from now on the server spawns its objects here and sends their states and calls.
  void ClientReady();
  template <class T>
  void RegisterClientHandler(std::function<void(const T&)> handler, bool require_authentication = true) {
    client_handlers_[codecs_.IdOf<T>()] = Handler{
        [this, handler](NetReader& in, NetConnection&) { handler(codecs_.ReadFields<T>(in)); }, require_authentication};
  }
  template <class T>
  void UnregisterClientHandler() {
    if (codecs_.Has<T>()) client_handlers_.erase(codecs_.IdOf<T>());
  }
  // To the server on channel 0. Before the connection is up the message waits in the open batch.
  template <class T>
  void SendToServer(const T& message) {
    NetWriter out;
    codecs_.WriteMessage(out, message);
    QueueToServer(out);
  }
  // The objects spawned here by the server, by net id.
  NetIdentity* FindSpawned(std::uint32_t net_id) const;
  // A client's connection to its server (a host's too), or null.
  NetConnection* serverConnection() const;

  // --- Server side ---
  template <class T>
  void RegisterServerHandler(std::function<void(NetConnection&, const T&)> handler,
                             bool require_authentication = true) {
    server_handlers_[codecs_.IdOf<T>()] =
        Handler{[this, handler](NetReader& in, NetConnection& from) { handler(from, codecs_.ReadFields<T>(in)); },
                require_authentication};
  }
  template <class T>
  void UnregisterServerHandler() {
    if (codecs_.Has<T>()) server_handlers_.erase(codecs_.IdOf<T>());
  }
  template <class T>
  void SendToAll(const T& message) {
    NetWriter out;
    codecs_.WriteMessage(out, message);
    QueueToAll(out);
  }
  template <class T>
  void SendToConnection(NetConnectionId connection, const T& message) {
    NetWriter out;
    codecs_.WriteMessage(out, message);
    QueueToConnection(connection, out);
  }
  NetConnection* FindConnection(NetConnectionId id);
  // The clients' connections (a host's own included).
  std::vector<NetConnection*> connections();
  void Disconnect(NetConnectionId connection);

  // Templates that may be spawned; a client refuses to make anything else.
  void RegisterSpawnable(std::string template_path);
  bool IsSpawnable(std::string_view template_path) const;
  // Spawns `object` (it carries a NetIdentity whose assetName is its template) on every ready client, owned by
  // `owner` (null: by the server) and, with `as_player`, as that connection's player object.
  void Spawn(Object& object, NetConnection* owner = nullptr, bool as_player = false);
  // Removes a spawned object from every client and destroys it here.
  void Unspawn(Object& object);

  // --- Events, for a derived manager ---
  virtual void OnStartManager() {}                             // the component's start
  virtual void OnServerConnect(NetConnection&) {}              // a client connected to this server
  virtual void OnServerDisconnect(NetConnection& connection);  // a client left; the default unspawns its objects
  virtual void OnClientConnect() {}                            // this client's connection is up
  virtual void OnClientDisconnect() {}                         // this client's connection ended, or never came up

  // Used by NetBehaviour.
  void QueueCommand(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments);
  void QueueClientCall(NetBehaviour& from, std::uint16_t function_id, const NetWriter& arguments);
  void Forget(NetIdentity& identity);

 private:
  struct Handler {
    std::function<void(NetReader&, NetConnection&)> handle;
    bool requireAuthentication = true;
  };
  class Engine;  // batching, dispatch, spawning and state, in net_manager_*.cpp

  void QueueToServer(const NetWriter& message);
  void QueueToAll(const NetWriter& message);
  void QueueToConnection(NetConnectionId connection, const NetWriter& message);

  NetworkManagerMode mode_ = NetworkManagerMode::kOffline;
  NetCodecs codecs_;
  std::unordered_map<std::uint16_t, Handler> client_handlers_;
  std::unordered_map<std::uint16_t, Handler> server_handlers_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform
