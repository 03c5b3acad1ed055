#include "world/missions/stored_mission.h"

#include <gtest/gtest.h>

#include "platform/storage/settings_store.h"

namespace talvyn {
namespace {

// A store the game did not write: a number out of range reads as the nearer end, anything but a number as
// the reader's own value; 15, all missions won, is a value the game does store.
TEST(StoredFactoryMission, IsHeldToTheSeriesWhateverTheStoreHolds) {
  platform::SettingsStore store{""};
  EXPECT_EQ(StoredFactoryMission(store), 0);
  EXPECT_EQ(StoredFactoryMission(store, 10), 10);
  for (const auto& [stored, read] : {std::pair{-3, 0}, {999, 15}, {15, 15}, {7, 7}}) {
    store.SetInt("FactoryMission", stored);
    EXPECT_EQ(StoredFactoryMission(store), read) << stored;
  }
  store.SetString("FactoryMission", "seven");
  EXPECT_EQ(StoredFactoryMission(store), 0);
  EXPECT_EQ(StoredFactoryMission(store, 10), 10);
  StoreFactoryMission(store, 4);
  EXPECT_EQ(store.GetInt("FactoryMission"), 4);
}

}  // namespace
}  // namespace talvyn
