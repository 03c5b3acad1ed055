// talvyn-room: one online room without a window or sound, until SIGTERM or SIGINT. It runs the game's world with
// the game's content, so that it spawns the real cars, and lists itself with a web backend when given one.

#include <CLI/CLI.hpp>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <thread>

#include "content/cars/car_template.h"
#include "content/game/game_content.h"
#include "content/room_games/server_map_content.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "online/room/dedicated_room.h"
#include "platform/app/application.h"
#include "platform/app/guarded_main.h"
#include "platform/app/stop_signals.h"
#include "platform/log/log.h"
#include "platform/net/tcp_transport.h"

namespace {

constexpr int kFramesPerSecond = 30;  // the room's own work is light; the players' cars move by their snapshots

int Run(int argc, char** argv) {
  CLI::App cli{"One online room of the game"};
  talvyn::DedicatedRoom::Settings room;
  std::string backend, ca_file;
  cli.add_option("--map", room.map, "the room's map")->required();
  cli.add_option("--port", room.port, "port to listen on; 0 picks a free one")->required();
  cli.add_option("--bind", room.bindAddress, "address to listen on")->capture_default_str();
  cli.add_option("--name", room.name, "the room's name in the room list (default: the map's)");
  cli.add_option("--max-players", room.maxPlayers, "players the room takes")->capture_default_str();
  auto* backend_option =
      cli.add_option("--backend", backend, "the web backend to list the room with, https://HOST:PORT");
  cli.add_option("--ca-file", ca_file, "the certificate the backend's is signed with")->needs(backend_option);
  CLI11_PARSE(cli, argc, argv);
  room.listed = !backend.empty();
  room.mapContent = talvyn::content::RegisterServerMap;

  const sigset_t stop_signals = platform::BlockStopSignals();
  platform::ApplicationOptions options;
  options.world.backend = backend;
  options.world.caFile = ca_file;
  options.draw = false;
  options.sound = false;
  std::string error;
  std::unique_ptr<platform::Application> app = platform::Application::Open(options, error);
  if (!app) {
    std::cerr << "talvyn-room: " << error << "\n";
    return 1;
  }
  platform::World& world = app->world();
  const talvyn::GameScope game_scope(world);
  talvyn::content::RegisterGame(world);
  // The room draws, plays and drives none of the cars: it keeps them without their looks.
  talvyn::content::RegisterCarTemplates(world, {.looks = false});
  talvyn::T4::SetOnline(true);  // the cars it spawns are online cars: they keep their network parts
  world.SetTargetFrameRate(kFramesPerSecond);

  platform::Object& server_object = world.CreateObject("RoomServer");
  server_object.AddComponent<platform::TcpTransport>();
  auto& server = server_object.AddComponent<talvyn::DedicatedRoom>();
  if (const std::optional<std::string> failed = server.Open(room)) {
    std::cerr << "talvyn-room: " << *failed << "\n";
    return 1;
  }
  std::printf("listening on %s:%u\n", room.bindAddress.c_str(), static_cast<unsigned>(server.port()));
  std::fflush(stdout);

  std::thread watcher([&world, &server, stop_signals] {
    platform::WaitForStop(stop_signals);
    world.dispatcher().Enqueue([&server] { server.Stop(); });
  });
  world.AddStageHandler(platform::FrameStage::kBegin, [&] {
    if (server.stopped()) world.RequestQuit();
  });
  const int status = app->Run();
  // A stop that came from the game's end rather than a signal: wake the watcher so that it ends too.
  if (!server.stopped()) ::kill(::getpid(), SIGTERM);
  watcher.join();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  return platform::GuardedMain("talvyn-room", [&] { return Run(argc, argv); });
}
