/*
 * Checks that changed settings are written to the data folder on a scene change and on quitting,
 * first by reading the files while the world still lives, then through a second world opened on
 * the same folder.
 */
#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace {

using platform::World;

TEST(WorldStores, ChangesReachTheDiskOnASceneChangeAndOnQuitting) {
  test_support::TempFolder folder;
  {
    World world({.dataFolder = folder.path()});
    world.resources().AddScene("map", [](World&) {});
    world.settings().SetString("PlayerPoint", "P7");
    world.LoadScene("map");
    world.RunFrame(0.02f);
    // Read before the enclosing scope ends, so the text found cannot have been written by the
    // world's destruction.
    EXPECT_NE(test_support::ReadText(folder.path() / "settings.json").find("P7"), std::string::npos);

    world.plainSettings().SetString("Lang", "RU");
    world.device().Quit();
    EXPECT_TRUE(world.quitRequested());
    EXPECT_NE(test_support::ReadText(folder.path() / "plain_settings.json").find("RU"), std::string::npos);
  }
  World again({.dataFolder = folder.path()});
  EXPECT_EQ(again.settings().GetString("PlayerPoint"), "P7");
  EXPECT_EQ(again.plainSettings().GetString("Lang"), "RU");
  EXPECT_FALSE(again.settings().HasKey("Lang"));  // the two stores hold different keys
}

}  // namespace
