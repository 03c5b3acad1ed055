#include "road_world_fixture.h"

#include <chrono>

#include "content/game/game_content.h"

namespace talvyn::content {

LoadedScene LoadScene(const std::string& name, const std::string& player_point, float hour,
                      const std::vector<std::string>& visited) {
  return LoadScene(name, [&](platform::World& world) {
    world.plainSettings().SetFloat("DayTime", hour);
    for (const std::string& point : visited) world.settings().SetBool(point, true);
    if (!player_point.empty()) world.settings().SetString("PlayerPoint", player_point);
  });
}

LoadedScene LoadScene(const std::string& name, const std::function<void(platform::World&)>& prepare) {
  // A fixed device clock: the sky seeds the random source from it, so every run draws the same.
  LoadedScene loaded{std::make_unique<platform::World>(
                         platform::WorldOptions{.clock = [] { return std::chrono::system_clock::time_point{}; }}),
                     nullptr};
  platform::World& world = *loaded.world;
  loaded.scope = std::make_unique<GameScope>(world);
  RegisterGame(world);
  prepare(world);
  world.LoadScene(name);
  // Long enough for the screen to fade in from black.
  for (int frame = 0; frame < 30; ++frame) world.RunFrame(0.02f);
  return loaded;
}

}  // namespace talvyn::content
