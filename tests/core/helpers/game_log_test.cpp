/*
 * Exercises T4's log, which lives in a KorDebug component of the world: text logged while no such
 * component exists is dropped, and one component survives scene loads and duplicates. The fixture
 * supplies the world and opens its scope, so the static T4 calls reach the same world the tests
 * build.
 */
#include <gtest/gtest.h>

#include "core/helpers/kor_debug.h"
#include "core/helpers/t4.h"
#include "game_fixture.h"

namespace talvyn {
namespace {

using GameLog = testing::GameTest;

TEST_F(GameLog, LinesWithoutTheLogObjectAreDropped) {
  T4::Log("lost");
  EXPECT_EQ(T4::GetLog(), "");
  world.CreateObject("KorDebug");  // no log on it
  T4::Log("lost too");
  EXPECT_EQ(T4::GetLog(), "");
}

TEST_F(GameLog, TheFirstLogLivesOnThroughSceneLoadsAndLaterCopiesGoAway) {
  const auto scene_with_log = [](platform::World& w) { w.CreateObject("KorDebug").AddComponent<KorDebug>(); };
  world.resources().AddScene("garage", scene_with_log);
  world.resources().AddScene("map", scene_with_log);
  world.LoadScene("garage");
  world.RunFrame(0.02f);
  T4::Log("in the garage");

  // This scene creates a KorDebug of its own, so the garage line can still be read afterwards if
  // the first component outlived the load and the newcomer gave way.
  world.LoadScene("map");
  world.RunFrame(0.02f);
  T4::Log("on the map");

  EXPECT_EQ(world.FindObjectsOfType<KorDebug>().size(), 1u);
  EXPECT_EQ(T4::GetLog(), "in the garage\non the map");
}

TEST_F(GameLog, OfTwoLogsInOneSceneOneStays) {
  world.resources().AddScene("garage", [](platform::World& w) {
    w.CreateObject("KorDebug").AddComponent<KorDebug>();
    w.CreateObject("KorDebug").AddComponent<KorDebug>();
  });
  world.LoadScene("garage");
  world.RunFrame(0.02f);
  EXPECT_EQ(world.FindObjectsOfType<KorDebug>().size(), 1u);
  T4::Log("kept");
  EXPECT_EQ(T4::GetLog(), "kept");
}

}  // namespace
}  // namespace talvyn
