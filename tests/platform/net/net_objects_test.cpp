// Networked objects between real games on loopback: spawning, synced state, commands and client calls, and a
// host whose own client shares the server's objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/net/counter.h"
#include "platform/net/net_messages.h"
#include "platform/scene/object.h"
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
using testing_net::Counter;
using testing_net::kOwnedCounter;
using testing_net::kServerCounter;
using Trail = std::vector<std::string>;

// Notes the warnings, for refusals that must be told but drop nobody.
struct Warnings : log::Sink {
  // Handing itself to the scope is what makes it listen, so a test declares one before the calls
  // whose warnings it wants to see.
  Warnings() : scope(*this) {}
  void Receive(log::Level level, std::string_view line) override {
    if (level == log::Level::kWarning) lines.emplace_back(line);
  }
  bool Has(std::string_view part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
  log::ScopedSink scope;
  std::vector<std::string> lines;
};

constexpr auto Le = test_support::LittleEndian;
constexpr auto Cat = test_support::Joined;
// The index is a place in kLibraryMessages, and this file counts on its order: 0 is the ready
// message, 3 a state update, 4 a command and 5 a client call. Reordering that table changes what
// the raw peers below send.
Bytes LibraryId(int index) { return Le(net_messages::kLibraryMessages[index].id, 2); }
const Bytes kReady = LibraryId(0);
// The 12 is the number of bytes after it: 8 of mask and 4 of number. A field added here has to
// raise it.
Bytes StateUpdate(std::uint32_t net_id, std::uint64_t mask, int number) {
  return Cat({LibraryId(3), Le(net_id, 4), {0x00, 12}, Le(mask, 8), Le(static_cast<std::uint32_t>(number), 4)});
}
Bytes Command(int library_index, std::uint32_t net_id, std::uint16_t function, const Bytes& arguments) {
  return Cat({LibraryId(library_index), Le(net_id, 4), {0x00}, Le(function, 2), arguments});
}

// Looks the copy up anew at every call and gives null before the spawn arrives and after the
// object is gone. Waits can therefore poll it, but a test must have waited for the object before
// it dereferences the result.
Counter* CopyOn(NetGame& game, std::uint32_t net_id) {
  NetIdentity* identity = game.manager.FindSpawned(net_id);
  return identity ? identity->object().GetComponent<Counter>() : nullptr;
}

// A server and two clients, A and B, connected and ready, each knowing the counter templates.
struct Room : ::testing::Test {
  void SetUp() override {
    for (NetGame* game : {&server, &a, &b}) testing_net::AddCounterTemplates(game->world.resources());
    server.StartServer();
    // A joins before B starts, which fixes the server's connection order: ConnectionOf(0) is A and
    // ConnectionOf(1) is B.
    for (NetGame* client : {&a, &b}) Join(*client);
  }
  void Join(NetGame& client) {
    // Registering comes before the connection, since a client that is told to spawn something
    // unregistered leaves the server.
    client.manager.RegisterSpawnable(kServerCounter);
    client.manager.RegisterSpawnable(kOwnedCounter);
    std::vector<NetGame*> games = everyone();
    // A latecomer is not among everyone(), and without frames of its own it would not get
    // connected, so it is pumped along with the rest.
    if (&client != &a && &client != &b) games.push_back(&client);
    client.StartClient(server);
    ASSERT_TRUE(PumpUntil(games, [&] { return client.manager.clientConnected(); }));
    client.manager.ClientReady();
    // ClientReady sends a message that the server handles in a later frame. The count is taken
    // before the next pump, so one more ready connection means that this client's message has
    // arrived.
    const std::size_t before = ReadyCount();
    ASSERT_TRUE(PumpUntil(games, [&] { return ReadyCount() == before + 1; }));
  }
  std::size_t ReadyCount() {
    std::size_t ready = 0;
    for (NetConnection* c : server.manager.connections()) ready += c->isReady ? 1 : 0;
    return ready;
  }
  std::vector<NetGame*> everyone() { return {&server, &a, &b}; }
  NetConnection& ConnectionOf(int index) { return *server.manager.connections().at(index); }

  // Spawns a counter on the server; with an owner, as its player.
  Counter& SpawnCounter(const char* path, NetConnection* owner, int number = 0, std::string text = {}) {
    Object* object = server.world.Instantiate(path);
    // The asset name is the same path that Join registers on the clients, which ties the spawn to
    // the template they may make.
    object->GetComponent<NetIdentity>()->assetName = path;
    Counter& counter = *object->GetComponent<Counter>();
    // Values set before Spawn are part of the spawn itself: clients get them with the new object
    // and not as a later update.
    counter.SetNumber(number);
    counter.SetText(std::move(text));
    server.manager.Spawn(*object, owner, owner != nullptr);
    return counter;
  }
  bool EveryoneHas(std::uint32_t net_id) { return CopyOn(a, net_id) && CopyOn(b, net_id); }

  NetGame server, a, b;
};

TEST_F(Room, APlayerArrivesWithItsFullStateFirstAndItsRolesThen) {
  Counter& on_server = SpawnCounter(kOwnedCounter, &ConnectionOf(0), 7, "seven");
  const std::uint32_t id = on_server.netId();
  // The size check runs only once B has its copy, as EveryoneHas stops it otherwise. Four notes
  // include "start", which comes after the spawn callbacks. A's trail is one longer and is not
  // waited for, so the two frames after this let it finish and would also show a note too many.
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return EveryoneHas(id) && CopyOn(b, id)->trail.size() == 4; }));
  test_support::PumpFrames(everyone(), 2);

  const Counter& mine = *CopyOn(a, id);
  const Counter& theirs = *CopyOn(b, id);
  EXPECT_EQ(mine.trail, (Trail{"number 7", "text seven", "start client", "start local player", "start"}));
  EXPECT_EQ(theirs.trail, (Trail{"number 7", "text seven", "start client", "start"}));
  EXPECT_TRUE(mine.isLocalPlayer() && mine.isOwned() && mine.isClient() && !mine.isServer());
  EXPECT_FALSE(theirs.isLocalPlayer() || theirs.isOwned());
  EXPECT_EQ(on_server.trail, (Trail{"start server", "start"}));
  EXPECT_EQ(ConnectionOf(0).identity.get(), &on_server.object());
}

TEST_F(Room, ServerChangesReachEveryCopyAndANewcomerGetsTheWholeState) {
  Counter& on_server = SpawnCounter(kServerCounter, nullptr);
  const std::uint32_t id = on_server.netId();
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return EveryoneHas(id); }));
  // No frame runs between the two writes, so they reach the copies together. The copies note the
  // number first although the text was set first: the trail does not follow the order of the
  // writes.
  on_server.SetText("hello");
  on_server.SetNumber(3);
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return CopyOn(a, id)->number == 3 && CopyOn(b, id)->number == 3; }));
  EXPECT_EQ(CopyOn(b, id)->trail, (Trail{"start client", "start", "number 3", "text hello"}));

  NetGame c;
  testing_net::AddCounterTemplates(c.world.resources());
  Join(c);
  ASSERT_TRUE(PumpUntil({&server, &a, &b, &c}, [&] { return CopyOn(c, id) != nullptr; }));
  EXPECT_EQ(CopyOn(c, id)->trail, (Trail{"number 3", "text hello", "start client", "start"}));
}

TEST_F(Room, OnlyTheOwnerWritesItsStateAndAForgerIsDropped) {
  Counter& on_server = SpawnCounter(kOwnedCounter, &ConnectionOf(0));
  const std::uint32_t id = on_server.netId();
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return EveryoneHas(id); }));
  CopyOn(b, id)->SetNumber(99);  // not B's to write: it stays on B
  CopyOn(a, id)->SetNumber(12);
  // The 12 reaches B by way of the server and overwrites B's local 99, so a stray write lasts only
  // until the next real update of that field.
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return on_server.number == 12 && CopyOn(b, id)->number == 12; }));
  EXPECT_EQ(CopyOn(a, id)->trail.back(), "start");  // the owner's own write runs no change note there
  EXPECT_EQ(CopyOn(b, id)->trail.back(), "number 12");

  auto forger = RawSocket::Connect(server.transport.serverPort());
  // The ready message goes first in the batch, so the update comes from a ready peer whose failing
  // is that it does not own the object.
  forger->Send(Frame(Batch({kReady, StateUpdate(id, Counter::kNumberBit, 666)})));
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return !forger->open(); }));
  test_support::PumpFrames(everyone(), 5);
  EXPECT_EQ(on_server.number, 12);
  EXPECT_EQ(CopyOn(b, id)->number, 12);
}

TEST_F(Room, CommandsAreCheckedAndClientCallsReachEveryClient) {
  Warnings warnings;
  Counter& on_server = SpawnCounter(kOwnedCounter, &ConnectionOf(0));
  const std::uint32_t id = on_server.netId();
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return EveryoneHas(id); }));

  CopyOn(a, id)->Add(5);
  CopyOn(b, id)->Add(1);  // owner only: B may not, and its library does not send it
  EXPECT_TRUE(warnings.Has("command CmdAdd not sent"));
  CopyOn(b, id)->Shout("from b");
  ASSERT_TRUE(PumpUntil(everyone(), [&] {
    return CopyOn(a, id)->heard.size() == 1 && CopyOn(b, id)->heard.size() == 1 && on_server.number == 5;
  }));
  EXPECT_EQ(CopyOn(a, id)->heard.front(), "from b");
  EXPECT_EQ(on_server.commandSenders, (std::vector<NetConnectionId>{ConnectionOf(0).id}));

  // A peer that writes its own commands: the owner-only one is refused, the client call is not for a server,
  // and the open command still runs; nobody is dropped for asking.
  auto raw = RawSocket::Connect(server.transport.serverPort());
  Bytes shout_raw = {0x04, 0x00, 'r', 'a', 'w'};
  // Since the Shout stands last in the batch, hearing it proves that the two calls before it were
  // already dealt with. An accepted Add of 100 would have left 105 on the server by then.
  raw->Send(
      Frame(Batch({kReady, Command(4, id, Counter::kCmdAdd, Le(100, 4)), Command(5, id, Counter::kRpcHear, shout_raw),
                   Command(4, id, Counter::kCmdShout, shout_raw)})));
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return CopyOn(a, id)->heard.size() == 2; }));
  EXPECT_EQ(CopyOn(a, id)->heard.back(), "raw");
  EXPECT_EQ(on_server.number, 5);
  EXPECT_TRUE(warnings.Has("command CmdAdd from client"));
  EXPECT_EQ(test_support::CurrentErrors().Take(), (std::vector<std::string>{"RPC RpcHear called on server."}));
  EXPECT_TRUE(raw->open());
}

TEST_F(Room, ALeavingClientTakesItsPlayerAlongAndAStoppedClientKeepsNoCopies) {
  Counter& mine = SpawnCounter(kOwnedCounter, &ConnectionOf(0));
  Counter& shared = SpawnCounter(kServerCounter, nullptr);
  const std::uint32_t mine_id = mine.netId(), shared_id = shared.netId();
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return EveryoneHas(mine_id) && EveryoneHas(shared_id); }));
  // The pointer is taken while the copy can still be looked up. StopClient empties the lookup at
  // once, but the object itself lives until the next frame, so its last note can be read before
  // a.Frame() and not after it.
  Counter* a_copy = CopyOn(a, shared_id);
  a.manager.StopClient();
  EXPECT_EQ(a.manager.clientDisconnects, 1);
  EXPECT_EQ(a_copy->trail.back(), "stop client");
  EXPECT_EQ(a.manager.FindSpawned(shared_id), nullptr);
  a.Frame();
  EXPECT_EQ(a.world.FindObjectOfType<Counter>(), nullptr);

  ASSERT_TRUE(PumpUntil(everyone(), [&] { return CopyOn(b, mine_id) == nullptr; }));
  EXPECT_EQ(server.manager.FindSpawned(mine_id), nullptr);
  EXPECT_NE(CopyOn(b, shared_id), nullptr);
}

TEST_F(Room, AClientDropsAServerThatSpawnsWhatItMayNotMake) {
  // Join is not used, since it would register the counters. The templates are loaded all the same,
  // so the missing registration is the sole reason to refuse.
  NetGame strict;
  testing_net::AddCounterTemplates(strict.world.resources());
  strict.StartClient(server);
  ASSERT_TRUE(PumpUntil({&server, &strict}, [&] { return strict.manager.clientConnected(); }));
  strict.manager.ClientReady();
  SpawnCounter(kServerCounter, nullptr);  // the strict client registered nothing as spawnable
  ASSERT_TRUE(PumpUntil({&server, &a, &b, &strict}, [&] { return strict.manager.clientDisconnects == 1; }));
  EXPECT_EQ(strict.world.FindObjectOfType<Counter>(), nullptr);
}

TEST(NetHostTest, TheHostsPlayerIsTheServersObjectAndItsOwnClientsToo) {
  NetGame host, remote;
  for (NetGame* game : {&host, &remote}) testing_net::AddCounterTemplates(game->world.resources());
  // Only the remote game registers the counter. The host's own client makes no copies and takes
  // the server's object as it is.
  remote.manager.RegisterSpawnable(kOwnedCounter);
  host.StartHost();
  ASSERT_TRUE(PumpUntil({&host}, [&] { return host.manager.clientConnected(); }));
  EXPECT_EQ(host.manager.clientConnects, 1);
  EXPECT_EQ(host.manager.serverConnects, (std::vector<NetConnectionId>{0}));
  host.manager.ClientReady();
  NetConnection& own = *host.manager.FindConnection(0);
  ASSERT_TRUE(PumpUntil({&host}, [&] { return own.isReady; }));

  Object* object = host.world.Instantiate(kOwnedCounter);
  object->GetComponent<NetIdentity>()->assetName = kOwnedCounter;
  Counter& hosts = *object->GetComponent<Counter>();
  host.manager.Spawn(*object, &own, true);
  // No frame has run since Spawn, so the client callbacks happened inside that call and "start" is
  // still to come.
  EXPECT_EQ(hosts.trail, (Trail{"start server", "start client", "start local player"}));
  EXPECT_TRUE(hosts.isServer() && hosts.isClient() && hosts.isLocalPlayer() && hosts.isOwned());
  EXPECT_EQ(host.manager.FindSpawned(hosts.netId()), hosts.identity());

  remote.StartClient(host);
  ASSERT_TRUE(PumpUntil({&host, &remote}, [&] { return remote.manager.clientConnected(); }));
  remote.manager.ClientReady();
  ASSERT_TRUE(PumpUntil({&host, &remote}, [&] { return CopyOn(remote, hosts.netId()) != nullptr; }));
  // The reference holds while the remote game stays connected; after StopHost the copy is
  // destroyed and must not be touched.
  Counter& on_remote = *CopyOn(remote, hosts.netId());
  EXPECT_FALSE(on_remote.isOwned());

  hosts.SetNumber(3);  // the host's own player writes as its owner
  hosts.Add(2);        // and commands through its own connection
  hosts.Shout("hi");
  ASSERT_TRUE(PumpUntil({&host, &remote}, [&] {
    // The number ends at 3 + 2 = 5, and the host hears its Shout once although it is both server
    // and client.
    return on_remote.number == 5 && hosts.heard.size() == 1 && on_remote.heard.size() == 1;
  }));
  EXPECT_EQ(hosts.commandSenders, (std::vector<NetConnectionId>{0}));

  host.manager.StopHost();
  EXPECT_EQ(host.manager.clientDisconnects, 1);
  ASSERT_TRUE(PumpUntil({&host, &remote}, [&] { return remote.manager.clientDisconnects == 1; }));
  EXPECT_EQ(remote.world.FindObjectOfType<Counter>(), nullptr);
}

}  // namespace
}  // namespace platform
