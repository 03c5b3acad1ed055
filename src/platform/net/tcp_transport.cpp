/*
 * Routes the main thread's client and server calls to one Link that both roles share, or, while
 * detached, to plain flags and a queue of injected events. Ending one role drops the link only if
 * the other is idle too. Events come back through TakeEvents, injected ones ahead of the link's.
 * The limits are copied when a link is made, so later changes to them wait for the next link.
 */
#include "platform/net/tcp_transport.h"

#include "platform/log/log.h"
#include "platform/net/tcp_link.h"

namespace platform {

namespace {
// The link's own ids start at 1, and the server calls below refuse 0, so they cannot reach the
// client's connection.
constexpr NetConnectionId kClientConnection = 0;
}

TcpTransport::TcpTransport() = default;

// Defaulted here because Link is incomplete in the header, where unique_ptr could not delete it.
TcpTransport::~TcpTransport() = default;

TcpTransport::Link& TcpTransport::EnsureLink() {
  if (!link_) {
    link_ = std::make_unique<Link>(TcpLimits{.maxMessageSize = maxMessageSize,
                                             .silenceTimeout = silenceTimeout,
                                             .connectTimeout = connectTimeout,
                                             .maxPendingWriteBytes = maxPendingWriteBytes,
                                             .floodFramesPerSecond = floodFramesPerSecond});
  }
  return *link_;
}

void TcpTransport::ReleaseLinkWhenIdle() {
  // The thread goes with the last use of it.
  if (link_ && !client_in_use_ && !link_->listening()) link_.reset();
}

void TcpTransport::ClientConnect(const std::string& address) {
  client_in_use_ = true;
  if (detached)
    return Inject({.kind = TransportEvent::Kind::kConnected, .connection = kClientConnection, .address = address});
  EnsureLink().Connect(address, port);
}

bool TcpTransport::clientConnected() const { return detached ? client_in_use_ : link_ && link_->clientConnected(); }

void TcpTransport::ClientSend(std::span<const std::byte> payload) {
  if (link_ && client_in_use_) link_->Send(kClientConnection, payload);
}

void TcpTransport::ClientDisconnect() {
  // Clearing the flag makes the next line return while detached. With sockets the flag is still
  // set there and lets only the first of repeated calls reach Close.
  if (detached) client_in_use_ = false;
  if (!link_ || !client_in_use_) return;
  client_in_use_ = false;
  link_->Close(kClientConnection);
  ReleaseLinkWhenIdle();
}

std::optional<std::string> TcpTransport::ServerStart(const std::string& bind_address) {
  if (serverActive()) return "the server is already listening";
  if (detached) {
    detached_listening_ = true;
    return std::nullopt;
  }
  std::optional<std::string> failure = EnsureLink().Listen(bind_address, port);
  // EnsureLink may have made the link just for this attempt; it stays if a client is using it.
  if (failure) ReleaseLinkWhenIdle();
  return failure;
}

bool TcpTransport::serverActive() const { return detached ? detached_listening_ : link_ && link_->listening(); }

std::uint16_t TcpTransport::serverPort() const { return link_ ? link_->boundPort() : 0; }

void TcpTransport::ServerSend(NetConnectionId connection, std::span<const std::byte> payload) {
  if (link_ && link_->listening() && connection != kClientConnection) link_->Send(connection, payload);
}

void TcpTransport::ServerDisconnect(NetConnectionId connection) {
  if (link_ && link_->listening() && connection != kClientConnection) link_->Close(connection);
}

void TcpTransport::ServerStop() {
  detached_listening_ = false;
  if (!link_ || !link_->listening()) return;
  link_->StopListening();
  ReleaseLinkWhenIdle();
}

void TcpTransport::Inject(TransportEvent event) { injected_.push_back(std::move(event)); }

std::vector<TransportEvent> TcpTransport::TakeEvents(int max_data_frames) {
  std::vector<TransportEvent> taken;
  int data_frames = 0;
  std::size_t handed = 0;
  for (; handed < injected_.size(); ++handed) {
    const bool data = injected_[handed].kind == TransportEvent::Kind::kData;
    // Stops at the first data frame over the limit instead of skipping it, which keeps the order.
    // With a limit of 2, the queue data, data, connected, data hands over three events and leaves
    // the last.
    if (data && data_frames == max_data_frames) break;
    data_frames += data ? 1 : 0;
    taken.push_back(std::move(injected_[handed]));
  }
  injected_.erase(injected_.begin(), injected_.begin() + static_cast<std::ptrdiff_t>(handed));
  // Injected events are left over only when the data limit is reached, and then the link is not
  // asked, so its events cannot overtake them.
  if (link_ && data_frames < max_data_frames) {
    for (TransportEvent& event : link_->TakeEvents(max_data_frames - data_frames)) taken.push_back(std::move(event));
  }
  return taken;
}

void TcpTransport::OnDestroy() {
  client_in_use_ = false;
  detached_listening_ = false;
  injected_.clear();
  link_.reset();
}

}  // namespace platform
