#include "core/helpers/player_point.h"

#include <gtest/gtest.h>

#include "platform/storage/settings_store.h"

namespace talvyn {
namespace {

// Before the first drive the map marks the route's first point while a level looks for its own start; once a
// point is stored both read it.
TEST(PlayerPoint, AnEmptyStoreMeansTheFirstPointOnTheMapAndTheOwnStartInALevel) {
  platform::SettingsStore store{""};
  EXPECT_EQ(StoredRoutePoint(store), "P0");
  EXPECT_EQ(StoredLevelStart(store), "StartPos");
  StorePlayerPoint(store, "P7");
  EXPECT_EQ(StoredRoutePoint(store), "P7");
  EXPECT_EQ(StoredLevelStart(store), "P7");
}

}  // namespace
}  // namespace talvyn
