#pragma once
// The TCP transport of a networked game, on the same object as its NetManager. Its sockets live on a thread
// of their own; the main thread hands it whole frames to write and takes the frames, connections and
// disconnections that arrived, at the start of its frame. On the stream each frame is a 4-byte big-endian
// length and that many bytes; a length above maxMessageSize drops the connection.
//
// The transport guards the server against its clients: a client whose frames arrive faster than the flood
// limits, that stays silent for longer than silenceTimeout, or that lets more than maxPendingWriteBytes pile
// up unread is disconnected, and the others play on.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/net_connection.h"
#include "platform/scene/component.h"

namespace platform {

struct TransportEvent {
  enum class Kind { kConnected, kData, kDisconnected };
  Kind kind = Kind::kData;
  NetConnectionId connection = 0;  // on a client always 0
  std::vector<std::byte> payload;  // kData: one frame's payload
  std::string address;             // kConnected: the peer's address
  std::string reason;              // kDisconnected: why, for the log
};

class TcpTransport : public Component {
 public:
  TcpTransport();
  ~TcpTransport() override;

  static constexpr std::size_t kDefaultMaxMessageSize = 16384;  // bytes

  // --- Settings (the scene's, or these defaults) ---
  std::uint16_t port = 7777;
  std::size_t maxMessageSize = kDefaultMaxMessageSize;  // bytes of one frame's payload
  int receiveLimitPerFrame = 1000;                      // frames handed over in one game frame
  double silenceTimeout = 20;  // s a server waits for anything from a client, and a client from its server
  double connectTimeout = 10;  // s a client waits for the server to accept
  std::size_t maxPendingWriteBytes = 1 << 20;  // queued for one peer and not yet written
  int floodFramesPerSecond = 500;              // frames from one client, averaged over a second

  // --- Client ---
  // Starts connecting to `address`:`port`; the outcome arrives as an event.
  void ClientConnect(const std::string& address);
  bool clientConnected() const;
  void ClientSend(std::span<const std::byte> payload);
  void ClientDisconnect();

  // --- Server ---
  // Listens on `bind_address`:`port` (port 0 picks a free one). Empty when it listens, else why not.
  std::optional<std::string> ServerStart(const std::string& bind_address);
  bool serverActive() const;
  std::uint16_t serverPort() const;  // the port actually listened on
  void ServerSend(NetConnectionId connection, std::span<const std::byte> payload);
  void ServerDisconnect(NetConnectionId connection);
  void ServerStop();

  // Main thread: the events that arrived, oldest first, at most `max_data_frames` data frames among them.
  std::vector<TransportEvent> TakeEvents(int max_data_frames);

  // --- Without sockets (replays, fuzzing) ---
  // While detached no socket is opened: a client is connected at once (its event waits in the queue), a server
  // listens on nothing, and what is sent goes nowhere. Only injected events arrive.
  bool detached = false;
  // Queues an event as if it had come from the network; handed out before anything that really came.
  void Inject(TransportEvent event);

  void OnDestroy() override;

 private:
  class Link;  // the sockets and their thread
  Link& EnsureLink();
  void ReleaseLinkWhenIdle();

  std::unique_ptr<Link> link_;  // while a client or a server uses it; its settings are read when it is made
  bool client_in_use_ = false;
  bool detached_listening_ = false;
  std::vector<TransportEvent> injected_;
};

}  // namespace platform
