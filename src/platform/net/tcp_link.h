#pragma once
// The sockets behind a TcpTransport and the one thread that runs them. Everything in here but the queue of
// events and the few atomics runs on that thread; the main thread only posts work to it.

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/tcp_transport.h"

namespace platform {

// What a link needs from its transport's settings, copied when it starts so that the thread never reads the
// component's fields.
struct TcpLimits {
  std::size_t maxMessageSize = 0;        // bytes of one frame's payload
  double silenceTimeout = 0;             // s
  double connectTimeout = 0;             // s
  std::size_t maxPendingWriteBytes = 0;  // bytes
  int floodFramesPerSecond = 0;
};

class TcpTransport::Link {
 public:
  explicit Link(TcpLimits limits);
  ~Link();
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  void Connect(const std::string& address, std::uint16_t port);
  std::optional<std::string> Listen(const std::string& bind_address, std::uint16_t port);
  void Send(NetConnectionId connection, std::span<const std::byte> payload);
  // Closes the connection without reporting it: the main thread asked for it and knows.
  void Close(NetConnectionId connection);
  void StopListening();

  bool clientConnected() const { return client_connected_; }
  bool listening() const { return listening_; }
  std::uint16_t boundPort() const { return bound_port_; }
  std::vector<TransportEvent> TakeEvents(int max_data_frames);

  class Session;

 private:
  friend class Session;

  void Accept();
  void Watch();
  void Push(TransportEvent event);
  void Forget(const Session& session);

  TcpLimits limits_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  std::optional<asio::ip::tcp::acceptor> acceptor_;
  asio::steady_timer watch_timer_;
  bool watching_ = false;
  bool stopping_ = false;                                         // the link is going: nothing new starts
  std::map<NetConnectionId, std::shared_ptr<Session>> sessions_;  // thread only
  NetConnectionId next_id_ = 1;

  std::mutex events_mutex_;
  std::deque<TransportEvent> events_;
  std::vector<NetConnectionId> silenced_;  // closed by the main thread: their later events are not reported

  std::atomic<bool> client_connected_ = false;
  std::atomic<bool> listening_ = false;
  std::atomic<std::uint16_t> bound_port_ = 0;
  std::thread thread_;
};

}  // namespace platform
