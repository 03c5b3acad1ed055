#include "platform/net/tcp_link.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <future>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;
using asio::ip::tcp;

constexpr std::size_t kFrameHeaderBytes = 4;
constexpr double kLingerSeconds = 2;  // a closing connection's last writes may take this long
constexpr NetConnectionId kClientConnection = 0;
constexpr double kLongestWatchPeriod = 1;  // s between two looks at the clients' silence

double SecondsSince(Clock::time_point then) { return std::chrono::duration<double>(Clock::now() - then).count(); }

std::uint32_t ReadBigEndian(const std::array<std::uint8_t, kFrameHeaderBytes>& header) {
  return (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) | (std::uint32_t{header[2]} << 8) |
         std::uint32_t{header[3]};
}

void AppendFrame(std::vector<std::byte>& out, std::span<const std::byte> payload) {
  const auto length = static_cast<std::uint32_t>(payload.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::byte>((length >> shift) & 0xFF));
  out.insert(out.end(), payload.begin(), payload.end());
}

std::string AddressOf(const tcp::socket& socket) {
  asio::error_code error;
  const tcp::endpoint peer = socket.remote_endpoint(error);
  return error ? std::string("?") : fmt::format("{}:{}", peer.address().to_string(), peer.port());
}

}  // namespace

// One TCP connection: reads frames one after another and writes whatever the main thread queued, in one go
// while the previous write is under way. A server's sessions are defended: flooding, silence and a backlog
// that the peer does not read each close the session.
class TcpTransport::Link::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Link& link, NetConnectionId id, bool defended)
      : link_(link), socket_(link.io_), connect_timer_(link.io_), id_(id), defended_(defended) {}

  tcp::socket& socket() { return socket_; }
  NetConnectionId id() const { return id_; }
  bool closed() const { return closed_; }

  void Start() {
    started_ = true;
    last_heard_ = Clock::now();
    last_refill_ = last_heard_;
    tokens_ = link_.limits_.floodFramesPerSecond;
    ReadHeader();
  }

  void Connect(const std::string& address, std::uint16_t port) {
    auto resolver = std::make_shared<tcp::resolver>(link_.io_);
    connect_timer_.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(link_.limits_.connectTimeout)));
    connect_timer_.async_wait([self = shared_from_this(), resolver](const asio::error_code& error) {
      if (error || self->connected_) return;
      resolver->cancel();
      self->Fail(fmt::format("no answer within {} s", self->link_.limits_.connectTimeout));
    });
    resolver->async_resolve(
        address, std::to_string(port),
        [self = shared_from_this(), resolver](const asio::error_code& error, const tcp::resolver::results_type& found) {
          if (self->closed_) return;
          if (error) return self->Fail(fmt::format("cannot resolve: {}", error.message()));
          asio::async_connect(self->socket_, found,
                              [self](const asio::error_code& connect_error, const tcp::endpoint&) {
                                if (self->closed_) return;
                                if (connect_error)
                                  return self->Fail(fmt::format("cannot connect: {}", connect_error.message()));
                                self->connect_timer_.cancel();
                                self->connected_ = true;
                                self->link_.client_connected_ = true;
                                asio::error_code ignored;
                                self->socket_.set_option(tcp::no_delay(true), ignored);
                                self->link_.Push({.kind = TransportEvent::Kind::kConnected,
                                                  .connection = self->id_,
                                                  .address = AddressOf(self->socket_)});
                                self->Start();
                                self->link_.Watch();
                              });
        });
  }

  void Send(std::span<const std::byte> payload) {
    if (closed_ || closing_) return;
    const std::size_t pending = writing_.size() + queued_.size() + kFrameHeaderBytes + payload.size();
    if (defended_ && pending > link_.limits_.maxPendingWriteBytes)
      return Fail(fmt::format("does not read: {} bytes wait to be written", pending));
    AppendFrame(queued_, payload);
    if (!write_in_flight_) WriteQueued();
  }

  // Fails the session if it has been silent for too long.
  void CheckSilence() {
    if (closed_ || !started_) return;
    const double silent = SecondsSince(last_heard_);
    if (silent > link_.limits_.silenceTimeout) Fail(fmt::format("silent for {:.1f} s", silent));
  }

  // Ends the session without a report once what is queued has been written, so that a last word (a stop notice)
  // reaches the peer; a peer that does not take it within kLingerSeconds is cut off all the same.
  void CloseAfterWrites() {
    if (closed_ || closing_) return;
    closing_ = true;
    connect_timer_.expires_after(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kLingerSeconds)));
    connect_timer_.async_wait([self = shared_from_this()](const asio::error_code& error) {
      if (!error) self->CloseQuietly();
    });
    if (write_in_flight_) return;
    if (!queued_.empty()) return WriteQueued();
    FinishClosing();
  }

  // Ends the session without a report.
  void CloseQuietly() {
    closed_ = true;
    asio::error_code ignored;
    connect_timer_.cancel();
    socket_.close(ignored);
  }

  // Once the last write is done: tells the peer that nothing more comes and drops what it still sends until it
  // closes too. A socket closed with bytes unread resets the connection, and a reset can destroy the last
  // frames in the peer's buffers before the peer has read them.
  void FinishClosing() {
    asio::error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    if (!started_ || peer_done_) CloseQuietly();  // else the read under way drains
  }

  void Fail(const std::string& reason) {
    if (closed_) return;
    CloseQuietly();
    if (id_ == kClientConnection) link_.client_connected_ = false;
    link_.Forget(*this);
    link_.Push({.kind = TransportEvent::Kind::kDisconnected, .connection = id_, .reason = reason});
  }

 private:
  void ReadHeader() {
    asio::async_read(
        socket_, asio::buffer(header_), [self = shared_from_this()](const asio::error_code& error, std::size_t) {
          if (self->closed_) return;
          if (self->closing_) return self->Drain(error);
          if (error) return self->Fail(error == asio::error::eof ? "closed by the peer" : error.message());
          const std::uint32_t length = ReadBigEndian(self->header_);
          if (length > self->link_.limits_.maxMessageSize)
            return self->Fail(
                fmt::format("a frame of {} bytes is over the limit of {}", length, self->link_.limits_.maxMessageSize));
          self->payload_.resize(length);
          if (length == 0) return self->Deliver();
          self->ReadPayload();
        });
  }

  void ReadPayload() {
    asio::async_read(socket_, asio::buffer(payload_),
                     [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                       if (self->closed_) return;
                       if (self->closing_) return self->Drain(error);
                       if (error) return self->Fail(error == asio::error::eof ? "closed by the peer" : error.message());
                       self->Deliver();
                     });
  }

  // While closing: reads and drops until the peer closes, then closes once the last write is done.
  void Drain(const asio::error_code& error) {
    if (error) {
      peer_done_ = true;
      if (!write_in_flight_ && queued_.empty()) CloseQuietly();
      return;
    }
    socket_.async_read_some(asio::buffer(drained_),
                            [self = shared_from_this()](const asio::error_code& next_error, std::size_t) {
                              if (!self->closed_) self->Drain(next_error);
                            });
  }

  void Deliver() {
    last_heard_ = Clock::now();
    if (defended_ && !TakeFloodToken()) return Fail("sends frames faster than the flood limit");
    link_.Push({.kind = TransportEvent::Kind::kData, .connection = id_, .payload = std::move(payload_)});
    payload_ = {};
    ReadHeader();
  }

  // A bucket that fills at the flood limit per second and holds a second's worth: bursts pass, a stream does not.
  bool TakeFloodToken() {
    const double limit = link_.limits_.floodFramesPerSecond;
    tokens_ = std::min(limit, tokens_ + SecondsSince(last_refill_) * limit);
    last_refill_ = Clock::now();
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
  }

  void WriteQueued() {
    writing_.swap(queued_);
    queued_.clear();
    write_in_flight_ = true;
    asio::async_write(socket_, asio::buffer(writing_),
                      [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                        self->write_in_flight_ = false;
                        if (self->closed_) return;
                        if (error && self->closing_) return self->CloseQuietly();
                        if (error) return self->Fail(error.message());
                        self->writing_.clear();
                        if (!self->queued_.empty()) {
                          self->WriteQueued();
                        } else if (self->closing_) {
                          self->FinishClosing();
                        }
                      });
  }

  Link& link_;
  tcp::socket socket_;
  asio::steady_timer connect_timer_;
  NetConnectionId id_;
  bool defended_;
  bool connected_ = false;
  bool started_ = false;  // reading: connected or accepted
  bool closed_ = false;
  bool closing_ = false;                   // writes what is queued, then closes
  bool peer_done_ = false;                 // closing, and the peer closed its side
  std::array<std::byte, 4096> drained_{};  // what a closing peer still sends, dropped
  std::array<std::uint8_t, kFrameHeaderBytes> header_{};
  std::vector<std::byte> payload_;
  std::vector<std::byte> writing_, queued_;
  bool write_in_flight_ = false;
  Clock::time_point last_heard_, last_refill_;
  double tokens_ = 0;
};

TcpTransport::Link::Link(TcpLimits limits)
    : limits_(limits), work_(asio::make_work_guard(io_)), watch_timer_(io_), thread_([this] { io_.run(); }) {}

TcpTransport::Link::~Link() {
  // Everything is closed so that no work is left and the thread's run ends by itself. Connections that the game
  // closed still write their last frames first, each for at most kLingerSeconds.
  asio::post(io_, [this] {
    stopping_ = true;
    listening_ = false;
    asio::error_code ignored;
    if (acceptor_) acceptor_->close(ignored);
    watch_timer_.cancel();
    for (auto& [id, session] : sessions_) session->CloseQuietly();
    sessions_.clear();
  });
  work_.reset();
  thread_.join();
}

void TcpTransport::Link::Connect(const std::string& address, std::uint16_t port) {
  asio::post(io_, [this, address, port] {
    if (auto old = sessions_.find(kClientConnection); old != sessions_.end()) old->second->CloseQuietly();
    client_connected_ = false;
    auto session = std::make_shared<Session>(*this, kClientConnection, false);
    sessions_[kClientConnection] = session;
    session->Connect(address, port);
  });
}

std::optional<std::string> TcpTransport::Link::Listen(const std::string& bind_address, std::uint16_t port) {
  std::promise<std::optional<std::string>> outcome;
  asio::post(io_, [&] {
    asio::error_code error;
    tcp::resolver resolver(io_);
    const auto found = resolver.resolve(bind_address, std::to_string(port), tcp::resolver::passive, error);
    if (error || found.empty()) {
      outcome.set_value(fmt::format("cannot resolve {}: {}", bind_address, error.message()));
      return;
    }
    // A name like localhost has both families; the first IPv4 one is what clients reach most surely.
    auto chosen =
        std::find_if(found.begin(), found.end(), [](const auto& entry) { return entry.endpoint().address().is_v4(); });
    const tcp::endpoint endpoint = chosen != found.end() ? chosen->endpoint() : found.begin()->endpoint();
    tcp::acceptor acceptor(io_);
    acceptor.open(endpoint.protocol(), error);
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
      outcome.set_value(fmt::format("cannot listen on {}:{}: {}", bind_address, port, error.message()));
      return;
    }
    bound_port_ = acceptor.local_endpoint().port();
    acceptor_.emplace(std::move(acceptor));
    listening_ = true;
    Accept();
    Watch();
    outcome.set_value(std::nullopt);
  });
  return outcome.get_future().get();
}

void TcpTransport::Link::Accept() {
  auto session = std::make_shared<Session>(*this, next_id_, true);
  acceptor_->async_accept(session->socket(), [this, session](const asio::error_code& error) {
    if (stopping_ || !listening_ || !acceptor_ || !acceptor_->is_open()) return;
    if (!error) {
      ++next_id_;
      asio::error_code ignored;
      session->socket().set_option(tcp::no_delay(true), ignored);
      sessions_[session->id()] = session;
      Push({.kind = TransportEvent::Kind::kConnected,
            .connection = session->id(),
            .address = AddressOf(session->socket())});
      session->Start();
    }
    Accept();
  });
}

// Looks at every session's silence now and then, while there is a server or a client to watch.
void TcpTransport::Link::Watch() {
  if (watching_ || stopping_) return;
  watching_ = true;
  const double period = std::clamp(limits_.silenceTimeout / 4, 0.01, kLongestWatchPeriod);
  watch_timer_.expires_after(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period)));
  watch_timer_.async_wait([this](const asio::error_code& error) {
    watching_ = false;
    if (error) return;
    std::vector<std::shared_ptr<Session>> watched;  // held: a silent session leaves the map
    for (auto& [id, session] : sessions_) watched.push_back(session);
    for (auto& session : watched) session->CheckSilence();
    if (listening_ || sessions_.contains(kClientConnection)) Watch();
  });
}

void TcpTransport::Link::Send(NetConnectionId connection, std::span<const std::byte> payload) {
  asio::post(io_, [this, connection, frame = std::vector<std::byte>(payload.begin(), payload.end())] {
    // Held here: a send that fails the session removes it from the map.
    if (auto found = sessions_.find(connection); found != sessions_.end()) std::shared_ptr(found->second)->Send(frame);
  });
}

void TcpTransport::Link::Close(NetConnectionId connection) {
  {
    std::lock_guard lock(events_mutex_);
    std::erase_if(events_, [&](const TransportEvent& event) { return event.connection == connection; });
    silenced_.push_back(connection);
  }
  asio::post(io_, [this, connection] {
    if (auto found = sessions_.find(connection); found != sessions_.end()) {
      found->second->CloseAfterWrites();  // the session lives on in its write's handler until the write is done
      sessions_.erase(found);
    }
    if (connection == kClientConnection) client_connected_ = false;
    std::lock_guard lock(events_mutex_);
    if (auto it = std::find(silenced_.begin(), silenced_.end(), connection); it != silenced_.end()) silenced_.erase(it);
  });
}

void TcpTransport::Link::StopListening() {
  std::promise<void> done;
  asio::post(io_, [&] {
    listening_ = false;
    asio::error_code ignored;
    if (acceptor_) acceptor_->close(ignored);
    acceptor_.reset();
    for (auto it = sessions_.begin(); it != sessions_.end();) {
      if (it->first == kClientConnection) {
        ++it;
        continue;
      }
      it->second->CloseAfterWrites();
      it = sessions_.erase(it);
    }
    std::lock_guard lock(events_mutex_);
    std::erase_if(events_, [](const TransportEvent& event) { return event.connection != kClientConnection; });
    done.set_value();
  });
  done.get_future().wait();
}

void TcpTransport::Link::Forget(const Session& session) {
  // A client that reconnected has a new session under the same id.
  if (auto found = sessions_.find(session.id()); found != sessions_.end() && found->second.get() == &session)
    sessions_.erase(found);
}

void TcpTransport::Link::Push(TransportEvent event) {
  std::lock_guard lock(events_mutex_);
  if (std::find(silenced_.begin(), silenced_.end(), event.connection) != silenced_.end()) return;
  events_.push_back(std::move(event));
}

std::vector<TransportEvent> TcpTransport::Link::TakeEvents(int max_data_frames) {
  std::vector<TransportEvent> taken;
  std::lock_guard lock(events_mutex_);
  int data_frames = 0;
  while (!events_.empty()) {
    const bool data = events_.front().kind == TransportEvent::Kind::kData;
    if (data && data_frames == max_data_frames) break;
    data_frames += data ? 1 : 0;
    taken.push_back(std::move(events_.front()));
    events_.pop_front();
  }
  return taken;
}

}  // namespace platform
