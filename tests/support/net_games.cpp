/*
 * Plays networked games and raw byte peers against each other over real loopback TCP. A game
 * advances only when a test pumps it, so the usual order is to start a server, start clients on
 * its port, then pump frames until the expected event is recorded. Raw sockets stand in for one
 * side, are polled for what has arrived, and send bytes put together by the small encoding
 * helpers.
 */
#include "support/net_games.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/net/net_writer.h"

namespace test_support {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// With the pause below, this is at least 20000 × 0.5 ms = 10 s of real time before a wait gives
// up.
constexpr int kMaxPumpFrames = 20000;
constexpr auto kPumpPause = std::chrono::microseconds(500);  // lets the sockets' thread move the bytes
constexpr const char* kLoopback = "127.0.0.1";

sockaddr_in LoopbackAddress(std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

void RecordingManager::OnServerConnect(platform::NetConnection& connection) { serverConnects.push_back(connection.id); }

void RecordingManager::OnServerDisconnect(platform::NetConnection& connection) {
  // Noted before the base class handles the disconnect, so the record does not depend on what that
  // does to the connection.
  serverDisconnects.push_back(connection.id);
  NetManager::OnServerDisconnect(connection);
}

NetGame::NetGame()
    : object(world.CreateObject("Network")),
      transport(object.AddComponent<platform::TcpTransport>()),
      manager(object.AddComponent<RecordingManager>()) {
  manager.networkAddress = kLoopback;
}

NetGame::~NetGame() = default;

void NetGame::StartServer() {
  // Port 0 lets the system pick a free one, so test programs can run side by side. Clients learn
  // the number from serverPort(), so the server must be started first.
  transport.port = 0;
  if (auto failure = manager.StartServer()) throw std::runtime_error(*failure);
}

void NetGame::StartHost() {
  transport.port = 0;
  if (auto failure = manager.StartHost()) throw std::runtime_error(*failure);
}

void NetGame::StartClient(const NetGame& server) { StartClient(server.transport.serverPort()); }

void NetGame::StartClient(std::uint16_t port) {
  transport.port = port;
  // Reports no outcome here; a test pumps frames and watches the manager's client counters.
  manager.StartClient();
}

void NetGame::Frame() { world.RunFrame(kFrameSeconds); }

bool PumpUntil(const std::vector<NetGame*>& games, const std::function<bool()>& done) {
  for (int frame = 0; frame < kMaxPumpFrames; ++frame) {
    // Checked before the first frame, so a condition that already holds costs none, and once more
    // after the last.
    if (done()) return true;
    for (NetGame* game : games) game->Frame();
    std::this_thread::sleep_for(kPumpPause);
  }
  return done();
}

void PumpFrames(const std::vector<NetGame*>& games, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    for (NetGame* game : games) game->Frame();
    std::this_thread::sleep_for(kPumpPause);
  }
}

Bytes Batch(std::initializer_list<Bytes> messages, double time_stamp) {
  platform::NetWriter out;
  out.WriteDouble(time_stamp);
  for (const Bytes& message : messages) {
    out.WriteVarUInt(message.size());
    out.WriteBytes(std::as_bytes(std::span(message)));
  }
  Bytes bytes;
  for (std::byte b : out.bytes()) bytes.push_back(static_cast<std::uint8_t>(b));
  return bytes;
}

Bytes Frame(const Bytes& payload) {
  const auto length = static_cast<std::uint32_t>(payload.size());
  Bytes frame;
  frame.reserve(4 + payload.size());
  // Highest byte first: a payload of 300 bytes starts with 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(length >> shift));
  for (std::uint8_t b : payload) frame.push_back(b);
  return frame;
}

// Lowest byte first: the value 0x1234 in 2 bytes gives 34 12. The count must not exceed 8, as a
// shift by 64 bits is undefined.
Bytes LittleEndian(std::uint64_t value, int byte_count) {
  Bytes out;
  for (int i = 0; i < byte_count; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  return out;
}

// Sends the bit pattern, not a converted number: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
Bytes FloatBytes(float value) { return LittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

Bytes DoubleBytes(double value) { return LittleEndian(std::bit_cast<std::uint64_t>(value), 8); }

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

RawSocket::~RawSocket() { close(fd_); }

std::unique_ptr<RawSocket> RawSocket::Connect(std::uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = LoopbackAddress(port);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    throw std::runtime_error("cannot connect to the test server");
  }
  const int one = 1;
  // Small writes leave at once instead of being held back to be merged with later ones.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  // Set only after connecting, since a non-blocking connect would return before the connection
  // stands.
  fcntl(fd, F_SETFL, O_NONBLOCK);
  return std::make_unique<RawSocket>(fd);
}

void RawSocket::Send(const Bytes& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // One call may take only part of the bytes, hence the loop. The flag turns a write to a closed
    // connection into an error; without it the signal would end the whole test program.
    const ssize_t n = send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      std::this_thread::sleep_for(kPumpPause);
    } else {
      open_ = false;
      return;
    }
  }
}

bool RawSocket::Poll() {
  std::uint8_t buffer[4096];
  while (open_) {
    const ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    if (n > 0) {
      received_.insert(received_.end(), buffer, buffer + n);
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      // Zero bytes means the other side closed in an orderly way; other errors end here too. Bytes
      // read earlier stay in received_.
      open_ = false;
    }
  }
  return open_;
}

RawListener::RawListener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
  const sockaddr_in address = LoopbackAddress(0);
  if (bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 4) != 0)
    throw std::runtime_error("cannot listen for the test");
  sockaddr_in bound{};
  socklen_t length = sizeof bound;
  // Asks which port the system chose for the bind to port 0.
  getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &length);
  port_ = ntohs(bound.sin_port);
  fcntl(fd_, F_SETFL, O_NONBLOCK);
}

RawListener::~RawListener() { close(fd_); }

std::unique_ptr<RawSocket> RawListener::Accept() {
  const int fd = accept(fd_, nullptr, nullptr);
  if (fd < 0) return nullptr;
  // On Linux an accepted socket does not inherit this flag from the listener, and without it Poll
  // would wait for data.
  fcntl(fd, F_SETFL, O_NONBLOCK);
  return std::make_unique<RawSocket>(fd);
}

}  // namespace test_support
