#pragma once
// Networked games for tests: whole worlds with a network manager on real loopback sockets, and raw peers that
// speak bytes, to play a client or a server that misbehaves.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/net/net_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/world.h"

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

// A manager that notes its events.
class RecordingManager : public platform::NetManager {
 public:
  void OnServerConnect(platform::NetConnection& connection) override;
  void OnServerDisconnect(platform::NetConnection& connection) override;
  void OnClientConnect() override { ++clientConnects; }
  void OnClientDisconnect() override { ++clientDisconnects; }

  std::vector<platform::NetConnectionId> serverConnects, serverDisconnects;
  int clientConnects = 0, clientDisconnects = 0;
};

// One game: a world with the object "Network" that carries the transport and the manager.
struct NetGame {
  NetGame();
  ~NetGame();

  // Listens on a free loopback port.
  void StartServer();
  void StartHost();
  // Connects to `server`'s port on loopback.
  void StartClient(const NetGame& server);
  void StartClient(std::uint16_t port);
  void Frame();

  platform::World world;
  platform::Object& object;
  platform::TcpTransport& transport;
  RecordingManager& manager;
};

// Runs frames of every game until `done` holds; false when it never did within a generous number of frames.
bool PumpUntil(const std::vector<NetGame*>& games, const std::function<bool()>& done);
// Runs a few frames of every game, for what should not happen to have its chance.
void PumpFrames(const std::vector<NetGame*>& games, int frames);

// A batch as a peer writes one: a time stamp and each message after its length.
Bytes Batch(std::initializer_list<Bytes> messages, double time_stamp = 0);
// A frame: the 4-byte big-endian length and the payload.
Bytes Frame(const Bytes& payload);
// Field bytes, as a peer that writes its own messages puts them.
Bytes LittleEndian(std::uint64_t value, int byte_count);
Bytes FloatBytes(float value);
Bytes DoubleBytes(double value);
Bytes Joined(std::initializer_list<Bytes> parts);

// A TCP peer that sends and reads raw bytes on loopback. It never blocks.
class RawSocket {
 public:
  explicit RawSocket(int fd) : fd_(fd) {}
  ~RawSocket();
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  static std::unique_ptr<RawSocket> Connect(std::uint16_t port);
  void Send(const Bytes& bytes);
  // Reads what has arrived; true while the other side has not closed the connection.
  bool Poll();
  bool open() { return Poll(); }
  const Bytes& received() const { return received_; }

 private:
  int fd_;
  bool open_ = true;
  Bytes received_;
};

// A listening socket on a free loopback port, to play a server.
class RawListener {
 public:
  RawListener();
  ~RawListener();
  std::uint16_t port() const { return port_; }
  // The next connection, or null while none has come.
  std::unique_ptr<RawSocket> Accept();

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

}  // namespace test_support
