// A body driven by its owner, watched from another client through the server.
#include "platform/net/net_body_sync.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/net/net_identity.h"
#include "platform/net/net_messages.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "support/net_games.h"

namespace platform {
namespace {

using test_support::NetGame;
using test_support::PumpFrames;
using test_support::PumpUntil;

constexpr const char* kBody = "Test/Body";
constexpr float kSpeed = 10;                // m/s along x
constexpr float kFrameSeconds = 1.0f / 60;  // as the test games run

// Every game builds its own copy of the body, so each needs the template. With gravity and drag
// off, the velocity set once by the owner stays constant and x grows evenly, which the frame by
// frame limits rely on.
void AddBodyTemplate(Resources& resources) {
  resources.AddTemplate(kBody, [](Object& root) {
    root.AddComponent<NetIdentity>().assetName = kBody;
    root.AddComponent<BoxCollider>().SetSize({2, 1, 4});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetDrag(0);
    root.AddComponent<NetBodySync>();
  });
}

// A server with two clients and one body that the first client owns. SetUp returns with a copy
// present in each game; if one of its ASSERTs fails, the test body does not run.
struct BodyRoom : ::testing::Test {
  void SetUp() override {
    for (NetGame* game : {&server, &owner, &watcher}) AddBodyTemplate(game->world.resources());
    server.StartServer();
    // The clients connect one after the other, each waited for, so that connection 0 is the owner
    // when the body is spawned.
    for (NetGame* client : {&owner, &watcher}) {
      client->manager.RegisterSpawnable(kBody);
      client->StartClient(server);
      ASSERT_TRUE(PumpUntil({&server, &owner, &watcher}, [&] { return client->manager.clientConnected(); }));
      client->manager.ClientReady();
    }
    // Being connected is not enough: the server must also have heard that both clients are ready
    // before it spawns the body.
    ASSERT_TRUE(PumpUntil({&server, &owner, &watcher}, [&] {
      auto ready = server.manager.connections();
      return ready.size() == 2 && ready[0]->isReady && ready[1]->isReady;
    }));
    Object* car = server.world.Instantiate(kBody);
    server.manager.Spawn(*car, server.manager.connections()[0], true);
    net_id = car->GetComponent<NetIdentity>()->netId();
    ASSERT_TRUE(PumpUntil({&server, &owner, &watcher}, [&] { return Copy(owner) && Copy(watcher); }));
  }
  // The net id is the same in every game, so this finds the server's own body as well as the
  // clients' copies. It gives null until the spawn has arrived, which SetUp uses as its waiting
  // condition.
  Object* Copy(NetGame& game) {
    NetIdentity* identity = game.manager.FindSpawned(net_id);
    return identity ? &identity->object() : nullptr;
  }

  // Members are destroyed in reverse order, so both clients go before the server they are
  // connected to.
  NetGame server, owner, watcher;
  std::uint32_t net_id = 0;
};

TEST_F(BodyRoom, AWatchedCopyFollowsSmoothlyAndHoldsWhenSnapshotsStop) {
  Object& driven = *Copy(owner);
  Object& watched = *Copy(watcher);
  // Only the owner's body is moved by physics. The other two are kinematic, so their own
  // simulation does not pull against the positions they receive.
  EXPECT_FALSE(driven.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(watched.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(Copy(server)->GetComponent<Rigidbody>()->isKinematic());
  driven.GetComponent<Rigidbody>()->SetVelocity({kSpeed, 0, 0});

  // Let the copy catch up with the buffer, then watch it frame by frame.
  ASSERT_TRUE(PumpUntil({&server, &owner, &watcher}, [&] { return watched.transform().position().x > 5; }));
  // At 10 m/s a frame covers about 0.17 m, so the limit is about 0.33 m: room to catch up a
  // little, but not for a visible jump.
  const float most_per_frame = 2 * kSpeed * kFrameSeconds;
  float last = watched.transform().position().x;
  for (int frame = 0; frame < 240; ++frame) {
    PumpFrames({&server, &owner, &watcher}, 1);
    const float x = watched.transform().position().x;
    // The small allowance is for float error; any real step backwards fails.
    ASSERT_GE(x, last - 1e-4f) << "frame " << frame;
    ASSERT_LE(x - last, most_per_frame) << "frame " << frame;
    last = x;
  }
  // Full speed would add 40 m in that time; asking for half leaves room for delay and still fails
  // a copy that stalls.
  EXPECT_GT(last, 5 + kSpeed * 2);                   // it kept moving: 240 frames are 4 s
  EXPECT_LT(last, driven.transform().position().x);  // and it shows the past

  // The owner goes quiet: the copy settles on the last snapshot and stays there.
  PumpFrames({&server, &watcher}, 120);
  const glm::vec3 settled = watched.transform().position();
  const auto& snapshots = watched.GetComponent<NetBodySync>()->snapshots();
  ASSERT_FALSE(snapshots.empty());
  // Exact equality: the copy must neither stop short of the last snapshot nor run on past it.
  EXPECT_EQ(settled, snapshots.back().position);
  PumpFrames({&server, &watcher}, 60);
  EXPECT_EQ(watched.transform().position(), settled);
}

// A snapshot as an owner writes it, in a state update of the body (its only networked component).
test_support::Bytes Snapshot(std::uint32_t net_id, double time, glm::vec3 position) {
  using namespace test_support;
  // The values are the time, the position, then 0, 0, 0, 1 and six more zeros: one double and
  // thirteen floats, 60 bytes in all.
  const Bytes one = FloatBytes(1), zero = FloatBytes(0);
  Bytes values = Joined({DoubleBytes(time), FloatBytes(position.x), FloatBytes(position.y), FloatBytes(position.z),
                         zero, zero, zero, one});
  for (int i = 0; i < 6; ++i) values = Joined({values, zero});
  // Eight bytes in front of the values make 68, so the length fits the single byte written below.
  const Bytes section = Joined({LittleEndian(1, 8), values});
  return Joined({LittleEndian(net_messages::kLibraryMessages[3].id, 2),
                 LittleEndian(net_id, 4),
                 {0x00},
                 {static_cast<std::uint8_t>(section.size())},
                 section});
}

// A raw socket plays the owner, so the test can send bytes that a real body would not produce. The
// server must drop the bad snapshots, keep the good ones and pass only those to the watcher.
TEST(NetBodySyncTest, SnapshotsThatAreNotNumbersGoNoFurtherThanTheServer) {
  NetGame server, watcher;
  for (NetGame* game : {&server, &watcher}) AddBodyTemplate(game->world.resources());
  watcher.manager.RegisterSpawnable(kBody);
  server.StartServer();
  // Connected before the watcher starts, so it takes connection 0 and is given the body below.
  auto owner = test_support::RawSocket::Connect(server.transport.serverPort());
  watcher.StartClient(server);
  ASSERT_TRUE(PumpUntil({&server, &watcher}, [&] { return watcher.manager.clientConnected(); }));
  watcher.manager.ClientReady();
  ASSERT_TRUE(PumpUntil({&server, &watcher}, [&] { return server.manager.connections().size() == 2; }));
  NetConnection* owning = server.manager.connections()[0];
  Object* car = server.world.Instantiate(kBody);
  server.manager.Spawn(*car, owning, true);
  const std::uint32_t id = car->GetComponent<NetIdentity>()->netId();
  ASSERT_TRUE(PumpUntil({&server, &watcher}, [&] { return watcher.manager.FindSpawned(id) != nullptr; }));

  const float nan = std::nanf("");
  // Good and bad snapshots alternate in one batch: x = 3, a NaN position, x = 4, and x = 5 at an
  // infinite time. Reaching 4 shows that the NaN did not stop the good snapshot behind it.
  owner->Send(test_support::Frame(
      test_support::Batch({Snapshot(id, 1.0, {3, 0, 0}), Snapshot(id, 2.0, {nan, 0, 0}), Snapshot(id, 2.5, {4, 0, 0}),
                           Snapshot(id, std::numeric_limits<double>::infinity(), {5, 0, 0})})));
  Object& watched = watcher.manager.FindSpawned(id)->object();
  ASSERT_TRUE(PumpUntil({&server, &watcher}, [&] { return watched.transform().position().x == 4; }));
  // Had the infinite time got through, these extra frames would give the copy a chance to leave 4
  // for 5.
  PumpFrames({&server, &watcher}, 30);
  EXPECT_EQ(watched.transform().position(), glm::vec3(4, 0, 0));
  // This looks at the server's own list, so a bad position must not be stored there either.
  for (const auto& s : car->GetComponent<NetBodySync>()->snapshots()) EXPECT_TRUE(std::isfinite(s.position.x));
  // Bad values cost the owner those snapshots, not its connection.
  EXPECT_TRUE(owner->open());
}

}  // namespace
}  // namespace platform
