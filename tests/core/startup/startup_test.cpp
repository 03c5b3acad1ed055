/*
 * Follows the first moments of a game: choosing a quality level from the memory size, storing it,
 * opening the garage and setting the first language, plus the component that keeps one object
 * alive across scenes. Scenes are registered as functions that build their objects, and a load
 * takes effect when a frame runs, so the helpers load a scene and then run frames before anything
 * is checked. Choices already in the settings have to win over the automatic ones.
 */
#include "core/startup/startup.h"

#include <gtest/gtest.h>

#include "core/graphics/quality_level.h"
#include "core/helpers/game_fixture.h"
#include "core/helpers/t4.h"
#include "core/startup/only_one.h"
#include "core/startup/set_ru_first_launch.h"
#include "platform/render/null_renderer.h"

namespace talvyn {
namespace {

constexpr float kFrame = 1.0f / 60;  // s

// One row: the memory in megabytes, the quality level expected for it and whether the device
// counts as low.
struct MemoryCase {
  int memory_mb;
  int level;
  bool low;
};

// The level is the whole number of thousands, capped at 4: 2999 gives 2 and 16000 gives 4. A
// device is low below 4000, the same point at which the top level starts.
TEST(QualityForMemory, PicksALevelPerThousandMegabytesUpToFour) {
  const MemoryCase cases[] = {{0, 0, true},    {999, 0, true},  {1000, 1, true}, {1999, 1, true},  {2000, 2, true},
                              {2999, 2, true}, {3000, 3, true}, {3999, 3, true}, {4000, 4, false}, {16000, 4, false}};
  for (const MemoryCase& c : cases) {
    EXPECT_EQ(QualityForMemory(c.memory_mb), c.level) << c.memory_mb << " MB";
    EXPECT_EQ(IsLowDevice(c.memory_mb), c.low) << c.memory_mb << " MB";
  }
}

class StartupTest : public testing::GameTest {
 protected:
  StartupTest() {
    world.resources().AddScene("first", [](platform::World& w) { w.CreateObject("Startup").AddComponent<Startup>(); });
    world.resources().AddScene("garage", [](platform::World& w) { w.CreateObject("garage"); });
    InstallQualityLevel(world, renderer);
    // QualityForMemory gives 0 to 4 in the table above, so 6 is a value the start-up would not
    // choose, and finding it later proves the renderer was left alone.
    renderer.SetQuality(6);
  }
  void Start() {
    world.LoadScene("first");
    world.RunFrame(kFrame);  // loads the first scene, whose start-up asks for the garage
    world.RunFrame(kFrame);
  }
  // Expected values are worked out from the memory the device reports, so the tests hold for
  // whatever size that is.
  int memory() { return world.device().SystemMemoryMb(); }

  platform::NullRenderer renderer;
};

TEST_F(StartupTest, FirstRunStoresAndSwitchesToTheLevelOfTheMemoryThenOpensTheGarage) {
  Start();
  EXPECT_EQ(world.sceneName(), "garage");
  EXPECT_EQ(settings().GetInt("quality", -1), QualityForMemory(memory()));
  EXPECT_EQ(renderer.quality(), QualityForMemory(memory()));
  // The key is written for low devices alone, so its presence is the flag.
  EXPECT_EQ(settings().HasKey("lowdevice"), IsLowDevice(memory()));
}

TEST_F(StartupTest, ALevelChosenEarlierStaysAndTheEngineIsNotSwitched) {
  settings().SetInt("quality", 2);
  Start();
  EXPECT_EQ(world.sceneName(), "garage");
  EXPECT_EQ(settings().GetInt("quality", -1), 2);
  EXPECT_EQ(renderer.quality(), 6);
}

TEST_F(StartupTest, RunsWithoutAGraphicsObject) {
  // The fixture's constructor installed this object. Without it there is nothing to switch, yet
  // the level must still be stored and the garage opened.
  world.DestroyImmediate(*world.Find(kGraphicsObjectName));
  Start();
  EXPECT_EQ(world.sceneName(), "garage");
  EXPECT_EQ(settings().GetInt("quality", -1), QualityForMemory(memory()));
}

using FirstLaunchLanguage = testing::GameTest;

TEST_F(FirstLaunchLanguage, AFreshInstallationSpeaksRussianAndALaterChoiceStays) {
  world.resources().AddScene("first",
                             [](platform::World& w) { w.CreateObject("Language").AddComponent<SetRuFirstLaunch>(); });
  world.LoadScene("first");
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_FALSE(T4::english());
  EXPECT_EQ(T4::LangStr("Garage", "Гараж"), "Гараж");

  plainSettings().SetString("Lang", "EN");  // the player picks English
  world.LoadScene("first");                 // and starts the game again
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_TRUE(T4::english());
  // The mark sits in the plain store beside the language. It records that the first launch is
  // over, so the second load left "EN" in place.
  EXPECT_EQ(plainSettings().GetInt("first", 0), 1);
}

// Both scenes create a keeper named after themselves, so the surviving name tells which copy
// stayed. The child shows whether the objects below the keeper survive with it.
class OnlyOneTest : public testing::GameTest {
 protected:
  OnlyOneTest() {
    for (const char* scene : {"garage", "map"}) {
      world.resources().AddScene(scene, [scene](platform::World& w) {
        platform::Object& keeper = w.CreateObject(std::string("keeper from ") + scene);
        keeper.AddComponent<OnlyOne>();
        w.CreateObject("child", &keeper.transform());
      });
    }
  }
  void Load(const std::string& scene) {
    world.LoadScene(scene);
    world.RunFrame(kFrame);
    world.RunFrame(kFrame);
  }
  std::vector<std::string> Keepers() {
    std::vector<std::string> names;
    for (OnlyOne* one : world.FindObjectsOfType<OnlyOne>(true)) names.push_back(one->object().name());
    return names;
  }
};

TEST_F(OnlyOneTest, TheFirstObjectToWakeOutlivesEveryLaterCopy) {
  Load("garage");
  Load("map");
  Load("garage");
  EXPECT_EQ(Keepers(), std::vector<std::string>{"keeper from garage"});
  EXPECT_NE(world.Find("keeper from garage/child"), nullptr);
  EXPECT_EQ(OnlyOne::instance(world), world.FindObjectOfType<OnlyOne>());
}

// The slot must be emptied when its holder is destroyed. Then the map's keeper takes it, and the
// garage's new copy, loaded after that, is the one to go.
TEST_F(OnlyOneTest, OnceTheSurvivorIsDestroyedTheNextOneTakesOver) {
  Load("garage");
  world.DestroyImmediate(*world.Find("keeper from garage"));
  EXPECT_EQ(OnlyOne::instance(world), nullptr);
  Load("map");
  Load("garage");
  EXPECT_EQ(Keepers(), std::vector<std::string>{"keeper from map"});
}

// The instance is looked up by world. With one shared by the whole process, the second world's
// keeper would count as a later copy.
TEST(OnlyOneWorlds, EachRunningGameKeepsItsOwn) {
  platform::World first, second;
  for (platform::World* w : {&first, &second}) w->CreateObject("keeper").AddComponent<OnlyOne>();
  EXPECT_NE(OnlyOne::instance(first), nullptr);
  EXPECT_NE(OnlyOne::instance(second), nullptr);
}

}  // namespace
}  // namespace talvyn
