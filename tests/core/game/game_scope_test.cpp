/*
 * Opens one game scope inside another and checks that the current world is the inner one's, then
 * the outer's again once the inner closes.
 */
#include "core/game/game_scope.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace {

TEST(GameScope, InnermostScopeIsCurrentAndClosingRestoresTheOuter) {
  EXPECT_FALSE(talvyn::GameScope::IsOpen());
  platform::World outer_world, inner_world;
  talvyn::GameScope outer(outer_world);
  {
    talvyn::GameScope inner(inner_world);
    EXPECT_EQ(&talvyn::GameScope::World(), &inner_world);
  }
  EXPECT_EQ(&talvyn::GameScope::World(), &outer_world);
}

}  // namespace
