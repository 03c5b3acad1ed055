// A room under the load of a full set of drivers: a real room program on loopback and 32 bots, each a real
// client of the networking library that joins in a real car and then drives it as a player's game would (body
// snapshots, the wheel poses four times a second, the engine state when it changes, a chat line now and then).
// Reports the room process's processor time as a share of one core, its resident memory, and how many bots it
// dropped.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "online/room/lobby_codecs.h"
#include "online/room/lobby_utils.h"
#include "online/room/net_physic.h"
#include "online/room/net_player.h"
#include "platform/net/net_body_sync.h"
#include "platform/net/net_identity.h"
#include "platform/net/net_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "web_support/server_process.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;
using L = talvyn::LobbyUtils;

constexpr int kBots = 32;
constexpr auto kDriving = 60s;
constexpr float kFrame = 1.0f / 60;     // s: the bots' game runs at 60 frames a second
constexpr double kPoseInterval = 0.25;  // s between two wheel-pose commands, as a driving car sends them
constexpr double kChatInterval = 15;    // s between a bot's chat lines
constexpr int kWheels = 4;
constexpr float kCircleRadius = 40;  // m
constexpr float kSpeed = 15;         // m/s

// The processor time (user and system) and resident memory of a process, from /proc.
struct ProcessUse {
  double cpuSeconds = 0;
  double residentMb = 0;
  double peakResidentMb = 0;
};

ProcessUse ReadUse(pid_t pid) {
  ProcessUse use;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which is in parentheses and may hold spaces.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  use.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    const auto kb = [&line] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
    if (line.rfind("VmRSS:", 0) == 0) use.residentMb = kb();
    if (line.rfind("VmHWM:", 0) == 0) use.peakResidentMb = kb();
  }
  return use;
}

// The networked parts of a car template, without its looks, physics or sounds: what a bot needs to take part.
void AddBotCar(platform::World& world, std::string_view name) {
  world.resources().AddTemplate(std::string(name), [name = std::string(name)](platform::Object& root) {
    root.AddComponent<platform::Rigidbody>();
    root.AddComponent<platform::NetIdentity>().assetName = name;
    root.AddComponent<talvyn::NetPlayer>().syncDirection = platform::SyncDirection::kClientToServer;
    root.AddComponent<platform::NetBodySync>().syncDirection = platform::SyncDirection::kClientToServer;
    root.AddComponent<talvyn::NetPhysic>();
  });
}

template <class... Messages>
void Ignore(platform::NetManager& bot) {
  (bot.RegisterClientHandler<Messages>([](const Messages&) {}), ...);
}

// A bot takes every message the room sends a game, as a game does (one without a handler would drop it): the
// room's clock, chat and comings and goings, and the map's hens and ball, which the room keeps telling it of.
void IgnoreRoomMessages(platform::NetManager& bot) {
  Ignore<L::SetRoomTime, L::PlayerGetBonusToClients, L::AllBonusPos, L::PlayerHitChicken, L::ChickenPosToClient,
         L::BallPosToClient, L::DoorGetStatusToClient, L::LockGetStatusToClient, L::LockActionToClient,
         L::PlayerLeaveRoom, L::ServerStopping, L::TalvynMessageToClient, L::HitForce, L::HitImpulse>(bot);
}

class Bot : public platform::NetManager {
 public:
  void OnClientDisconnect() override { dropped = true; }

  int id = 0;
  bool dropped = false;
  platform::Handle<talvyn::NetPlayer> car;  // its own, once the room has spawned it
  double phase = 0;                         // rad on the circle
  double last_pose = 0, last_chat = 0;
};

// The bot's own car, once the room has spawned it. The bot drives it itself: the car's own frame, which would
// send its poses a second time, stays off.
talvyn::NetPlayer* OwnCar(platform::World& world, Bot& bot) {
  if (!bot.car) {
    for (talvyn::NetPlayer* car : world.FindObjectsOfType<talvyn::NetPlayer>()) {
      if (car->manager() != &bot || !car->isLocalPlayer()) continue;
      bot.car = car;
      car->SetEnabled(false);
    }
  }
  return bot.car.get();
}

void Drive(Bot& bot, talvyn::NetPlayer& car, double now, float dt) {
  bot.phase += kSpeed / kCircleRadius * dt;
  const float heading = static_cast<float>(bot.phase);
  const glm::vec3 position(kCircleRadius * std::cos(heading), 0.5f, kCircleRadius * std::sin(heading));
  car.transform().SetPositionAndRotation(position, glm::angleAxis(-heading, glm::vec3(0, 1, 0)));
  if (auto* body = car.object().GetComponent<platform::Rigidbody>()) {
    body->SetVelocity(kSpeed * glm::vec3(-std::sin(heading), 0, std::cos(heading)));
  }
  car.Networkbyte_state(static_cast<std::uint8_t>(0x80 | (static_cast<int>(now) % 16)));
  if (now - bot.last_pose > kPoseInterval) {
    bot.last_pose = now;
    std::vector<talvyn::NetPos> poses(kWheels + 1);
    for (int k = 0; k < kWheels; ++k) {
      poses[static_cast<std::size_t>(k)] = {.position = {k < 2 ? 0.8f : -0.8f, -0.3f, k % 2 ? 1.3f : -1.3f},
                                            .rotation = glm::angleAxis(heading * 3, glm::vec3(1, 0, 0))};
    }
    car.CmdSetWheelsPos(bot.id, poses);
  }
  if (now - bot.last_chat > kChatInterval) {
    bot.last_chat = now;
    bot.SendToServer(L::TalvynMessageToServer{.messsageKind = 2, .ClientId = bot.id, .value = "on my way"});
  }
}

// The room under load: a room program of its own, or, to look at one under a profiler, the one whose port and
// process id the environment gives (TALVYN_ROOM_PORT, TALVYN_ROOM_PID).
struct RoomUnderLoad {
  explicit RoomUnderLoad(int bots) {
    const char* given_port = std::getenv("TALVYN_ROOM_PORT");
    const char* given_pid = std::getenv("TALVYN_ROOM_PID");
    if (given_port && given_pid) {
      port = std::atoi(given_port);
      pid = std::atoi(given_pid);
      return;
    }
    own = std::make_unique<web_test::ServerProcess>(
        TALVYN_ROOM_PROGRAM,
        std::vector<std::string>{"--map", "polygon_online", "--port", "0", "--max-players", std::to_string(bots)},
        std::filesystem::temp_directory_path() / "talvyn-room-load.log");
    port = own->port();
    pid = own->pid();
  }
  ~RoomUnderLoad() {
    if (own) own->Signal(SIGTERM);
  }
  std::unique_ptr<web_test::ServerProcess> own;
  int port = 0;
  pid_t pid = 0;
};

void BM_RoomLoad(benchmark::State& state) {
  const int bots = static_cast<int>(state.range(0));
  const RoomUnderLoad room(bots);
  if (room.port == 0) {
    state.SkipWithError("the room did not start");
    return;
  }
  platform::World world;
  const talvyn::GameScope scope(world);
  talvyn::T4::SetOnline(true);
  for (std::string_view name : talvyn::T4::CarNames) AddBotCar(world, name);
  std::vector<Bot*> all;
  for (int i = 0; i < bots; ++i) {
    platform::Object& object = world.CreateObject("bot" + std::to_string(i));
    object.AddComponent<platform::TcpTransport>().port = static_cast<std::uint16_t>(room.port);
    Bot& bot = object.AddComponent<Bot>();
    bot.id = 1000 + i;
    bot.networkAddress = "127.0.0.1";
    all.push_back(&bot);
  }
  world.RunFrame(kFrame);
  for (Bot* bot : all) {
    talvyn::RegisterLobbyCodecs(bot->codecs());
    for (std::string_view name : talvyn::T4::CarNames) bot->RegisterSpawnable(std::string(name));
    IgnoreRoomMessages(*bot);
    bot->StartClient();
  }

  // Joining: each bot in its own car, as the game sends it.
  const auto frame = [&world] {
    world.RunFrame(kFrame);
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
  };
  std::vector<bool> created(all.size());
  const auto joined_by = SteadyClock::now() + 30s;
  std::size_t cars = 0;
  while (SteadyClock::now() < joined_by && cars < all.size()) {
    frame();
    cars = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
      Bot& bot = *all[i];
      if (!created[i] && bot.clientConnected()) {
        bot.ClientReady();
        bot.SendToServer(
            L::CreatePlayer{.id = bot.id,
                            .pos = {0, 0.5f, 0},
                            .prefab_name = std::string(talvyn::T4::CarNames[i % talvyn::T4::CarNames.size()]),
                            .nick = "bot" + std::to_string(i),
                            .wheels_name = "",
                            .paint_body_setup = R"({"color":"FF8000FF"})"});
        created[i] = true;
      }
      if (OwnCar(world, bot)) ++cars;
    }
  }
  if (cars < all.size()) {
    state.SkipWithError("not every bot got its car");
    return;
  }

  const ProcessUse before = ReadUse(room.pid);
  const auto start = SteadyClock::now();
  for (auto _ : state) {
    while (SteadyClock::now() - start < kDriving) {
      const double now = std::chrono::duration<double>(SteadyClock::now() - start).count();
      for (Bot* bot : all) {
        if (talvyn::NetPlayer* car = OwnCar(world, *bot)) Drive(*bot, *car, now, kFrame);
      }
      frame();
    }
  }
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  const ProcessUse after = ReadUse(room.pid);
  int dropped = 0;
  for (Bot* bot : all) dropped += bot->dropped ? 1 : 0;
  state.counters["room_cpu_percent"] = 100 * (after.cpuSeconds - before.cpuSeconds) / seconds;
  state.counters["room_rss_mb"] = after.residentMb;
  state.counters["room_peak_rss_mb"] = after.peakResidentMb;
  state.counters["dropped"] = dropped;
}
BENCHMARK(BM_RoomLoad)->Arg(kBots)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
