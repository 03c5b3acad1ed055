// Arbitrary bytes as the frames that a client or a server receives. The first byte picks the side; the rest is
// frames, each after a 2-byte little-endian length. A server first has one client, with a player object and a
// shared object spawned, so that state updates and commands find something to act on; a client is connected
// and ready, and may be sent the test templates.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_setup.h"
#include "platform/log/log.h"
#include "platform/net/counter.h"
#include "platform/net/net_body_sync.h"
#include "platform/net/net_identity.h"
#include "platform/net/tcp_transport.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace fuzzing {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr platform::NetConnectionId kClient = 1;
constexpr int kSettleFrames = 3;
constexpr const char* kBody = "Test/Body";

std::vector<FuzzSetup>& setups() {
  static std::vector<FuzzSetup> registered;
  return registered;
}

void AddTemplates(platform::Resources& resources) {
  platform::testing_net::AddCounterTemplates(resources);
  resources.AddTemplate(kBody, [](platform::Object& root) {
    root.AddComponent<platform::NetIdentity>();
    root.AddComponent<platform::BoxCollider>();
    root.AddComponent<platform::Rigidbody>().SetUseGravity(false);
    root.AddComponent<platform::NetBodySync>();
  });
}

void SpawnForTheClient(platform::World& world, platform::NetManager& manager) {
  platform::NetConnection* client = manager.FindConnection(kClient);
  for (const char* path : {platform::testing_net::kOwnedCounter, kBody, platform::testing_net::kServerCounter}) {
    platform::Object* object = world.Instantiate(path);
    object->GetComponent<platform::NetIdentity>()->assetName = path;
    const bool owned = path != platform::testing_net::kServerCounter;
    manager.Spawn(*object, owned ? client : nullptr, path == platform::testing_net::kOwnedCounter);
  }
}

// The frames of the input after its first byte.
std::vector<std::vector<std::byte>> Frames(const std::uint8_t* data, std::size_t size) {
  std::vector<std::vector<std::byte>> frames;
  std::size_t at = 0;
  while (at < size) {
    std::size_t length = data[at];
    if (at + 1 < size) length |= std::size_t{data[at + 1]} << 8;
    at = std::min(size, at + 2);
    length = std::min(length, size - at);
    const auto* begin = reinterpret_cast<const std::byte*>(data + at);
    frames.emplace_back(begin, begin + length);
    at += length;
  }
  return frames;
}

}  // namespace

FuzzSetupRegistration::FuzzSetupRegistration(FuzzSetup setup) { setups().push_back(setup); }

const std::vector<FuzzSetup>& FuzzSetups() { return setups(); }

}  // namespace fuzzing

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::log::SetConsoleEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace fuzzing;
  if (size == 0) return 0;
  const bool server = (data[0] & 1) != 0;
  platform::World world;
  AddTemplates(world.resources());
  platform::Object& network = world.CreateObject("Network");
  auto& transport = network.AddComponent<platform::TcpTransport>();
  transport.detached = true;
  auto& manager = network.AddComponent<platform::NetManager>();
  FuzzGame game{world, manager, server};
  for (FuzzSetup setup : FuzzSetups()) setup(game);

  const platform::NetConnectionId from = server ? kClient : 0;
  if (server) {
    transport.port = 0;
    if (manager.StartServer()) return 0;
    transport.Inject({.kind = platform::TransportEvent::Kind::kConnected, .connection = kClient, .address = "fuzz"});
    world.RunFrame(kFrameSeconds);
    SpawnForTheClient(world, manager);
  } else {
    for (const char* path : {platform::testing_net::kServerCounter, platform::testing_net::kOwnedCounter, kBody})
      manager.RegisterSpawnable(path);
    manager.StartClient();
    world.RunFrame(kFrameSeconds);
    manager.ClientReady();
  }
  for (std::vector<std::byte>& frame : Frames(data + 1, size - 1)) {
    if (manager.mode() == platform::NetworkManagerMode::kOffline) break;  // the client was dropped
    transport.Inject({.kind = platform::TransportEvent::Kind::kData, .connection = from, .payload = std::move(frame)});
    world.RunFrame(kFrameSeconds);
  }
  for (int i = 0; i < kSettleFrames; ++i) world.RunFrame(kFrameSeconds);
  return 0;
}
