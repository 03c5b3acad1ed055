#include "core/game/game_scope.h"

#include <cassert>

namespace talvyn {

namespace {
// The one global of its kind: the world that the static helpers act on.
platform::World* g_current = nullptr;
}  // namespace

GameScope::GameScope(platform::World& world) : previous_(g_current) { g_current = &world; }

GameScope::~GameScope() { g_current = previous_; }

platform::World& GameScope::World() {
  assert(g_current && "a static game helper was used with no game scope open");
  return *g_current;
}

bool GameScope::IsOpen() { return g_current != nullptr; }

}  // namespace talvyn
