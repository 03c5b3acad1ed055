#include "platform/net/tcp_transport.h"

#include "platform/log/log.h"
#include "platform/net/tcp_link.h"

namespace platform {

namespace {
constexpr NetConnectionId kClientConnection = 0;
}

TcpTransport::TcpTransport() = default;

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
  EnsureLink().Connect(address, port);
}

bool TcpTransport::clientConnected() const { return link_ && link_->clientConnected(); }

void TcpTransport::ClientSend(std::span<const std::byte> payload) {
  if (link_ && client_in_use_) link_->Send(kClientConnection, payload);
}

void TcpTransport::ClientDisconnect() {
  if (!link_ || !client_in_use_) return;
  client_in_use_ = false;
  link_->Close(kClientConnection);
  ReleaseLinkWhenIdle();
}

std::optional<std::string> TcpTransport::ServerStart(const std::string& bind_address) {
  if (serverActive()) return "the server is already listening";
  std::optional<std::string> failure = EnsureLink().Listen(bind_address, port);
  if (failure) ReleaseLinkWhenIdle();
  return failure;
}

bool TcpTransport::serverActive() const { return link_ && link_->listening(); }

std::uint16_t TcpTransport::serverPort() const { return link_ ? link_->boundPort() : 0; }

void TcpTransport::ServerSend(NetConnectionId connection, std::span<const std::byte> payload) {
  if (serverActive() && connection != kClientConnection) link_->Send(connection, payload);
}

void TcpTransport::ServerDisconnect(NetConnectionId connection) {
  if (serverActive() && connection != kClientConnection) link_->Close(connection);
}

void TcpTransport::ServerStop() {
  if (!serverActive()) return;
  link_->StopListening();
  ReleaseLinkWhenIdle();
}

std::vector<TransportEvent> TcpTransport::TakeEvents(int max_data_frames) {
  return link_ ? link_->TakeEvents(max_data_frames) : std::vector<TransportEvent>{};
}

void TcpTransport::OnDestroy() {
  client_in_use_ = false;
  link_.reset();
}

}  // namespace platform
