#pragma once
// A world with its game scope open, for the static helpers, and its stores in memory.

#include <gtest/gtest.h>

#include <utility>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"

namespace talvyn::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest() = default;
  explicit GameTest(platform::WorldOptions options) : world(std::move(options)) {}

  platform::SettingsStore& settings() { return world.settings(); }
  platform::PlainSettingsStore& plainSettings() { return world.plainSettings(); }

  platform::World world;
  GameScope scope{world};
};

}  // namespace talvyn::testing
