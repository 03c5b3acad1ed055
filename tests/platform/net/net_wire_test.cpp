// Batches and frames on real loopback sockets, and the peers that break the rules, which go alone.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/message_id.h"
#include "platform/net/net_batch.h"
#include "platform/net/net_messages.h"
#include "support/logged_errors.h"
#include "support/net_games.h"

namespace platform {
namespace {

using test_support::Batch;
using test_support::Bytes;
using test_support::Frame;
using test_support::NetGame;
using test_support::PumpUntil;
using test_support::RawSocket;

// The room message PlayerLeaveRoom, as the game declares it.
struct LeaveRoom {
  int playerId = 0;
};
// A message of any size, for filling frames.
struct Blob {
  std::string text;
};

// Both ends of a test call this, because a message id unknown to the receiver ends the connection.
// The id comes from the name: the LeaveRoom name gives 0xDD5C, which is 0x5C, 0xDD on the wire, as
// the hand-written messages below begin. A reader must take the fields in the order the writer put
// them.
void RegisterTestMessages(NetCodecs& codecs) {
  codecs.Register<LeaveRoom>(
      "LobbyUtils+PlayerLeaveRoom", [](NetWriter& out, const LeaveRoom& m) { out.WriteInt(m.playerId); },
      [](NetReader& in) { return LeaveRoom{in.ReadInt()}; });
  codecs.Register<Blob>(
      "Test+Blob", [](NetWriter& out, const Blob& m) { out.WriteString(m.text); },
      [](NetReader& in) { return Blob{in.ReadString()}; });
}

TEST(NetWireTest, LibraryMessageIdsStayClearOfTheRoomMessages) {
  const char* room_messages[] = {"CreatePlayer",
                                 "DoorGetStatusToServer",
                                 "LockGetStatusToServer",
                                 "LockActionToServer",
                                 "PlayerNeedAllBonusPos",
                                 "PlayerGetBonusToServer",
                                 "PlayerGetChickenToServer",
                                 "TalvynMessageToServer",
                                 "SetRoomTime",
                                 "PlayerGetBonusToClients",
                                 "AllBonusPos",
                                 "PlayerHitChicken",
                                 "ChickenPosToClient",
                                 "BallPosToClient",
                                 "DoorGetStatusToClient",
                                 "LockGetStatusToClient",
                                 "LockActionToClient",
                                 "PlayerLeaveRoom",
                                 "ServerStopping",
                                 "TalvynMessageToClient",
                                 "HitForce",
                                 "HitImpulse",
                                 "NetImpulse",
                                 "NetForce"};
  std::set<std::uint16_t> ids;
  // Ids are 16 bits, so two names can land on the same one. The set shows that among the room
  // messages by its size, and for the library's by an insert that fails.
  for (const char* name : room_messages) ids.insert(MessageId(std::string("LobbyUtils+") + name));
  ASSERT_EQ(ids.size(), 24u);
  for (const auto& library : net_messages::kLibraryMessages) {
    EXPECT_TRUE(ids.insert(library.id).second) << library.fullName;
    // Guards against a table entry whose name was changed while its id was left as it was.
    EXPECT_EQ(library.id, MessageId(library.fullName));
  }
}

TEST(NetWireTest, MessagesShareABatchUntilTheNextWouldOverflowIt) {
  // The 32 bytes cover the whole batch: an 8-byte time stamp first, then for each message a length
  // prefix, one byte for these sizes, and its own bytes.
  Batcher batcher(32);
  const Bytes ten(10, 0xAB);
  EXPECT_TRUE(batcher.Add(std::as_bytes(std::span(ten)), 1.5));
  EXPECT_TRUE(batcher.Add(std::as_bytes(std::span(ten)), 2.5));  // 8 + 11 + 11 = 30 bytes: still fits
  EXPECT_TRUE(batcher.Add(std::as_bytes(std::span(ten)), 3.5));  // would make 41: a new batch
  const std::vector<std::vector<std::byte>> batches = batcher.Take();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].size(), 30u);
  EXPECT_EQ(batches[1].size(), 19u);
  BatchReader second(batches[1]);
  EXPECT_EQ(second.timeStamp(), 3.5);  // stamped when it was begun
  EXPECT_TRUE(batcher.empty());
}

TEST(NetWireTest, AMessageLargerThanAFrameIsNotSentAndTheRestGoes) {
  Batcher batcher(32);
  const Bytes too_big(24, 0x01), small(4, 0x02);  // 8 + 1 + 24 = 33 bytes
  EXPECT_FALSE(batcher.Add(std::as_bytes(std::span(too_big)), 0));
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
  EXPECT_TRUE(batcher.Add(std::as_bytes(std::span(small)), 0));
  // One batch with the small message alone: the refused one has left neither bytes nor an empty
  // batch behind.
  ASSERT_EQ(batcher.Take().size(), 1u);
}

TEST(NetWireTest, AMessageAloneInAFrameIsItsLengthTheTimeStampThePrefixAndItsBytes) {
  NetGame server;
  RegisterTestMessages(server.manager.codecs());
  server.StartServer();
  auto peer = RawSocket::Connect(server.transport.serverPort());
  ASSERT_TRUE(PumpUntil({&server}, [&] { return server.manager.connections().size() == 1; }));
  server.manager.SendToConnection(server.manager.connections()[0]->id, LeaveRoom{5});
  // Bytes can arrive in pieces, so the wait is for at least 19: 4 of frame length, 8 of time
  // stamp, 1 of prefix, 2 of id and 4 of the int. The exact size is checked after it.
  ASSERT_TRUE(PumpUntil({&server}, [&] { return peer->Poll() && peer->received().size() >= 19; }));

  const Bytes& got = peer->received();
  ASSERT_EQ(got.size(), 19u);
  // The length does not count its own four bytes: 8 + 1 + 6 = 15. It is big-endian, unlike the
  // little-endian id and number further on.
  EXPECT_EQ(Bytes(got.begin(), got.begin() + 4), (Bytes{0x00, 0x00, 0x00, 0x0F}));
  EXPECT_EQ(Bytes(got.begin() + 12, got.end()), (Bytes{0x06, 0x5C, 0xDD, 0x05, 0x00, 0x00, 0x00}));
  double stamp = -1;
  std::memcpy(&stamp, got.data() + 4, sizeof stamp);
  EXPECT_GE(stamp, 0);
  EXPECT_LE(stamp, server.manager.localTime());
}

TEST(NetWireTest, AClientsEarlyMessagesLeaveInOrderOnceItIsConnected) {
  NetGame server, client;
  RegisterTestMessages(server.manager.codecs());
  RegisterTestMessages(client.manager.codecs());
  std::vector<int> arrived;
  server.manager.RegisterServerHandler<LeaveRoom>(
      [&](NetConnection&, const LeaveRoom& m) { arrived.push_back(m.playerId); });
  server.StartServer();
  client.StartClient(server);
  // Nothing has been pumped yet, so the client has not seen the connection open; both messages
  // have to be held until it does.
  client.manager.SendToServer(LeaveRoom{1});
  client.manager.SendToServer(LeaveRoom{2});
  EXPECT_FALSE(client.manager.clientConnected());
  ASSERT_TRUE(PumpUntil({&server, &client}, [&] { return arrived.size() == 2; }));
  EXPECT_EQ(arrived, (std::vector<int>{1, 2}));
  EXPECT_EQ(client.manager.clientConnects, 1);
}

// A server's last words (a stop notice) reach its clients although it closes the connections in the same frame:
// the transport writes what is queued before it closes.
TEST(NetWireTest, WhatAServerSendsJustBeforeItStopsStillArrives) {
  NetGame server, client;
  RegisterTestMessages(server.manager.codecs());
  RegisterTestMessages(client.manager.codecs());
  std::size_t blobs = 0;
  int last = 0;
  client.manager.RegisterClientHandler<Blob>([&](const Blob&) { ++blobs; });
  client.manager.RegisterClientHandler<LeaveRoom>([&](const LeaveRoom& m) { last = m.playerId; });
  server.StartServer();
  client.StartClient(server);
  ASSERT_TRUE(PumpUntil({&server, &client}, [&] { return server.manager.connections().size() == 1; }));

  constexpr int kFullFrames = 40;  // more than one socket write can take at once
  // Each blob takes a frame of its own: 15000 letters, 2 bytes of string length, 2 of id, 3 of
  // prefix and 8 of stamp make 15015 bytes, and a second would pass the 16384 a frame may hold.
  // The 40 frames come to about 600,000 bytes.
  for (int i = 0; i < kFullFrames; ++i) server.manager.SendToAll(Blob{std::string(15000, 'x')});
  server.manager.SendToAll(LeaveRoom{7});
  server.Frame();               // the frame's sends leave...
  server.manager.StopServer();  // ...and the server closes at once

  // The server runs no more frames from here, so what is still queued must leave without its game
  // loop.
  ASSERT_TRUE(PumpUntil({&client}, [&] { return client.manager.clientDisconnects == 1; }));
  EXPECT_EQ(blobs, std::size_t{kFullFrames});
  EXPECT_EQ(last, 7);
}

TEST(NetWireTest, AFrameHandlesNoMoreThanTheReceiveLimitAndTheRestWaits) {
  NetGame server;
  RegisterTestMessages(server.manager.codecs());
  server.transport.receiveLimitPerFrame = 3;
  // The handler counts up this_frame, and the wait's condition sets it back to zero each time
  // PumpUntil asks, so it counts the messages of one pump.
  int this_frame = 0, most_in_a_frame = 0, total = 0;
  server.manager.RegisterServerHandler<LeaveRoom>([&](NetConnection&, const LeaveRoom&) {
    most_in_a_frame = std::max(most_in_a_frame, ++this_frame);
    ++total;
  });
  server.StartServer();
  auto peer = RawSocket::Connect(server.transport.serverPort());
  Bytes frames;
  for (int i = 0; i < 10; ++i) {
    const Bytes one = Frame(Batch({{0x5C, 0xDD, static_cast<std::uint8_t>(i), 0x00, 0x00, 0x00}}));
    frames.insert(frames.end(), one.begin(), one.end());
  }
  // All ten frames go in one send. At three a frame they need four server frames at least: 3 + 3 +
  // 3 + 1.
  peer->Send(frames);
  ASSERT_TRUE(PumpUntil({&server}, [&] {
    this_frame = 0;
    return total == 10;
  }));
  EXPECT_EQ(most_in_a_frame, 3);
}

// A server with one well-behaved client, which must keep playing whatever the others do.
struct ServerWithAClient : ::testing::Test {
  // SetUp only registers and starts nothing; a test changes the transport's limits between this
  // and Connect.
  void SetUp() override {
    for (NetGame* game : {&server, &client}) RegisterTestMessages(game->manager.codecs());
    server.manager.RegisterServerHandler<LeaveRoom>([](NetConnection&, const LeaveRoom&) {});
    client.manager.RegisterClientHandler<LeaveRoom>([this](const LeaveRoom& m) { heard.push_back(m.playerId); });
  }
  void Connect() {
    server.StartServer();
    client.StartClient(server);
    // The server counts the client too before anything else connects, so that the next one is told apart.
    ASSERT_TRUE(PumpUntil({&server, &client}, [&] {
      return client.manager.clientConnected() && server.manager.connections().size() == 1;
    }));
  }
  std::unique_ptr<RawSocket> ConnectRaw() {
    // Waiting until the server has counted the peer lets a test take connections().back() as the
    // newest one.
    const std::size_t before = server.manager.connections().size();
    auto raw = RawSocket::Connect(server.transport.serverPort());
    EXPECT_TRUE(PumpUntil({&server, &client}, [&] { return server.manager.connections().size() == before + 1; }));
    return raw;
  }
  // The good client still hears the server.
  void ExpectClientPlaysOn(int word) {
    // The word must differ from the last one heard, or the wait would end at once on the old
    // message. The callers use 101 and up, 7 and 8.
    server.manager.SendToAll(LeaveRoom{word});
    EXPECT_TRUE(PumpUntil({&server, &client}, [&] { return !heard.empty() && heard.back() == word; }));
    EXPECT_EQ(client.manager.clientDisconnects, 0);
  }

  NetGame server, client;
  std::vector<int> heard;
};

TEST_F(ServerWithAClient, APeerThatBreaksTheWireIsDroppedAlone) {
  Connect();
  Bytes over_limit = {0x00, 0x00, 0x40, 0x01};  // 16385 bytes announced
  const Bytes leave = {0x5C, 0xDD, 0x05, 0x00, 0x00, 0x00};
  // Each case breaks one rule. 0x4001 is one byte over the 16384 limit and is refused on the
  // announced length alone, as no body follows. The bad batch length says 9 where 2 bytes remain,
  // the short message has 1 byte where an int needs 4, and the last frame has 2 bytes where the
  // stamp needs 8.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"a frame over the size limit", over_limit},
      {"an unknown message id", Frame(Batch({leave, {0x34, 0x12}}))},
      {"a message length past the end of its batch", Frame(Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0x09, 0x5C, 0xDD})},
      {"a read past the end of a message", Frame(Batch({{0x5C, 0xDD, 0x05}}))},
      {"a batch without a time stamp", Frame(Bytes{0x01, 0x02})},
  };
  int word = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto raw = ConnectRaw();
    raw->Send(c.bytes);
    EXPECT_TRUE(PumpUntil({&server, &client}, [&] { return !raw->open(); }));
    ExpectClientPlaysOn(++word);
  }
}

TEST_F(ServerWithAClient, FloodingAndSilentPeersAreDroppedWhileTheClientPlaysOn) {
  // The limits are set before Connect so that they hold from the first connection. 5000 frames
  // sent at once are far above 200 a second, while half a second without a word ends the silent
  // peer.
  server.transport.floodFramesPerSecond = 200;
  server.transport.silenceTimeout = 0.5;
  Connect();
  auto flooder = ConnectRaw();
  auto silent = ConnectRaw();
  Bytes flood;
  const Bytes one = Frame(Batch({{0x5C, 0xDD, 0x01, 0x00, 0x00, 0x00}}));
  for (int i = 0; i < 5000; ++i) flood.insert(flood.end(), one.begin(), one.end());
  flooder->Send(flood);
  int frame = 0;
  EXPECT_TRUE(PumpUntil({&server, &client}, [&] {
    // The good client speaks now and then, well within the flood limit and well before the silence ends.
    if (++frame % 20 == 0) client.manager.SendToServer(LeaveRoom{1});
    // The two drops can come in either order. The count of 1 also asks that the server has
    // forgotten both and kept the good client.
    return !flooder->open() && !silent->open() && server.manager.connections().size() == 1;
  }));
  ExpectClientPlaysOn(7);
}

TEST_F(ServerWithAClient, APeerThatDoesNotReadIsDroppedWhileTheClientPlaysOn) {
  server.transport.maxPendingWriteBytes = 256 * 1024;
  Connect();
  auto slow = ConnectRaw();  // never reads
  const NetConnectionId slow_id = server.manager.connections().back()->id;
  const Blob block{std::string(8000, 'x')};
  EXPECT_TRUE(PumpUntil({&server, &client}, [&] {
    // Every pass queues 16 * 8000 = 128,000 bytes of text. The socket buffers take some of it, and
    // the rest piles up in the server until it passes the limit of 262,144 bytes and the
    // connection goes.
    for (int i = 0; i < 16; ++i) server.manager.SendToConnection(slow_id, block);
    return server.manager.FindConnection(slow_id) == nullptr;
  }));
  ExpectClientPlaysOn(8);
}

TEST(NetWireTest, AClientFedWhatCannotBeReadLeavesTheServer) {
  test_support::RawListener listener;
  NetGame client;
  client.StartClient(listener.port());
  std::unique_ptr<RawSocket> server;
  // The connection is accepted once: after that the pointer is set and Accept is not called again,
  // however long the client still needs.
  ASSERT_TRUE(PumpUntil({&client},
                        [&] { return client.manager.clientConnected() && (server || (server = listener.Accept())); }));
  server->Send(Frame(Batch({{0x34, 0x12}})));
  ASSERT_TRUE(PumpUntil({&client}, [&] { return client.manager.clientDisconnects == 1; }));
  EXPECT_EQ(client.manager.mode(), NetworkManagerMode::kOffline);
  // The client has to close its socket too, not just report itself offline, and the other end sees
  // that here.
  EXPECT_TRUE(PumpUntil({&client}, [&] { return !server->open(); }));
}

TEST(NetWireTest, AClientGivesUpAServerThatFallsSilent) {
  test_support::RawListener listener;
  NetGame client;
  client.transport.silenceTimeout = 0.3;
  client.StartClient(listener.port());
  // Holding the accepted socket open makes silence the cause of the drop: a closed one would end
  // the connection by itself.
  std::unique_ptr<RawSocket> server;
  ASSERT_TRUE(PumpUntil({&client},
                        [&] { return client.manager.clientConnected() && (server || (server = listener.Accept())); }));
  ASSERT_TRUE(PumpUntil({&client}, [&] { return client.manager.clientDisconnects == 1; }));  // the server never speaks
  EXPECT_EQ(client.manager.mode(), NetworkManagerMode::kOffline);
}

TEST(NetWireTest, AClientWithNoServerHearsSoOnceAndGoesOffline) {
  std::uint16_t port = 0;
  {
    test_support::RawListener taken;  // a port that was free a moment ago and now has nobody behind it
    port = taken.port();
  }
  NetGame client;
  client.StartClient(port);
  ASSERT_TRUE(PumpUntil({&client}, [&] { return client.manager.clientDisconnects == 1; }));
  // Five more frames would bring a second notice if there were one.
  test_support::PumpFrames({&client}, 5);
  EXPECT_EQ(client.manager.clientDisconnects, 1);
  EXPECT_EQ(client.manager.clientConnects, 0);
  EXPECT_EQ(client.manager.mode(), NetworkManagerMode::kOffline);
}

TEST(NetWireTest, AServerCannotListenOnAPortInUseAndStaysOffline) {
  NetGame first, second;
  first.StartServer();
  second.transport.port = first.transport.serverPort();
  const std::optional<std::string> failure = second.manager.StartServer();
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("cannot listen"), std::string::npos) << *failure;
  EXPECT_EQ(second.manager.mode(), NetworkManagerMode::kOffline);
  EXPECT_FALSE(second.transport.serverActive());
}

// Linux lists every thread of the process as an entry of this directory, so counting entries
// counts threads.
int ThreadCount() {
  int threads = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++threads;
  return threads;
}

TEST(NetWireTest, StoppedGamesLeaveNoThreadBehind) {
  // The thread sanitizer starts a helper thread of its own with the program's first other thread: that one
  // comes and goes first, so the helper is counted in `before`.
  std::thread([] {}).join();
  const int before = ThreadCount();
  {
    NetGame server, client;
    server.StartServer();
    client.StartClient(server);
    ASSERT_TRUE(PumpUntil({&server, &client}, [&] { return client.manager.clientConnected(); }));
    EXPECT_GE(ThreadCount(), before + 2);  // each transport's sockets have a thread
    client.manager.StopClient();
    server.manager.StopServer();
    // The count is read right after the stops, so they must wait for their threads to end and not
    // just ask them to.
    EXPECT_EQ(ThreadCount(), before);
    server.StartServer();  // and a game that ends while it runs takes its thread along
  }
  EXPECT_EQ(ThreadCount(), before);
}

}  // namespace
}  // namespace platform
