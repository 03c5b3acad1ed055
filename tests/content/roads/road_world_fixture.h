#pragma once
// A game world with the real content, on one scene, with the default car.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"

namespace talvyn::content {

struct LoadedScene {
  std::unique_ptr<platform::World> world;
  std::unique_ptr<GameScope> scope;  // the static helpers reach this world
};

// Loads the scene as the game does (scene change at the end of a frame) and runs its first frames.
// The sky starts at `hour`; the `visited` route points are stored as reached.
LoadedScene LoadScene(const std::string& name, const std::string& player_point = "", float hour = 12,
                      const std::vector<std::string>& visited = {});
// The same with the stores set up by `prepare` before the scene loads.
LoadedScene LoadScene(const std::string& name, const std::function<void(platform::World&)>& prepare);

}  // namespace talvyn::content
