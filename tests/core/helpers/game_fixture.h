#pragma once
// A world with its game scope open, for the static helpers, and its stores in memory.

#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"

namespace talvyn::testing {

class GameTest : public ::testing::Test {
 protected:
  platform::SettingsStore& settings() { return world.settings(); }
  platform::PlainSettingsStore& plainSettings() { return world.plainSettings(); }

  platform::World world;
  GameScope scope{world};
};

}  // namespace talvyn::testing
