// The mission menus, "factory" and the drift garage's "Drift": one controller under two names.

#include "world/missions/mission_menu.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "core/ui/ui_pages.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "world/missions/factory_database.h"

namespace {

using platform::Object;
using talvyn::MissionMenu;
using Page = MissionMenu::Page;

constexpr float kStep = 0.02f;  // s a frame

// A menu scene with a database of fifteen missions, mission k played in the scene "way" k+1, its pages, its
// start button and its showcase.
class MenuWorld {
 public:
  // The stores and scenes are filled before the menu scene is loaded, so that the menu finds them
  // when it starts. `next` is the stored index of the next mission, counted from 0.
  explicit MenuWorld(bool drift = false, int next = 0, const char* lang = "EN") {
    world.settings().SetInt("FactoryMission", next);
    world.plainSettings().SetString("Lang", lang);
    // The levels and the garage are empty scenes: the tests only ask which scene a command led to.
    for (int k = 1; k <= 15; ++k) world.resources().AddScene("way" + std::to_string(k), [](platform::World&) {});
    world.resources().AddScene("garage", [](platform::World&) {});
    const char* scene = drift ? "drift_garage" : "factory";
    world.resources().AddScene(scene, [this, drift](platform::World& w) {
      auto& database = w.CreateObject("FactoryDatabase").AddComponent<talvyn::FactoryDatabase>();
      // Records are indexed from 0 but scenes are named from 1, so index 4 belongs to "way5".
      for (int k = 1; k <= 15; ++k) database.missions.push_back({.level = "way" + std::to_string(k)});
      Object& pivot = w.CreateObject("CamPivot");
      pivot.transform().SetPosition({0, 1, 0});
      // As a child of the pivot, this point starts at (0, 2, -5) in the world and circles the
      // pivot when the pivot turns.
      w.CreateObject("CamPos", &pivot.transform()).transform().SetLocalPosition({0, 1, -5});
      w.CreateObject("Cam");
      Object& hub_object = w.CreateObject(drift ? "Drift" : "factory");
      // The two branches create different classes, so one is cast to the common base to give the
      // conditional expression a single type.
      menu = drift ? static_cast<MissionMenu*>(&hub_object.AddComponent<talvyn::Drift>())
                   : &hub_object.AddComponent<talvyn::factory>();
      menu->btnStart = &w.CreateObject("btnStart");
      menu->buttonMissionText = &w.CreateObject("caption", &menu->btnStart->transform()).AddComponent<platform::Text>();
      menu->PageHidden = &w.CreateObject("Pages").AddComponent<talvyn::UIPageHidden>();
      menu->trMenu = &w.CreateObject("trMenu");
      menu->trOptionsPnl = &w.CreateObject("trOptionsPnl");
      menu->trConsole = &w.CreateObject("trConsole");
    });
    world.LoadScene(scene);
    Frames(2);  // the scene loads at the end of the first, and starts in the second
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kStep);
  }
  // Rounded to the nearest frame: 0.6 s is 30 frames of 0.02 s.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }
  // The command, and the page slide it starts let finish.
  void Click(std::string_view command) {
    menu->ButonClick(command);
    Seconds(0.6f);
  }

  platform::World world;
  // Declared after the world, so it is built once the world exists and destroyed before it.
  talvyn::GameScope scope{world};
  // Points into the menu scene. After a command that leaves the scene, tests read only `world`.
  MissionMenu* menu = nullptr;
};

// The caption is the stored index plus one, so 6 shows level 7. With fifteen missions 15 means
// that all are won and hides the button; larger numbers do the same, and a negative one shows
// level 1 as 0 does.
TEST(MissionMenu, TheStartButtonNamesTheNextLevelInThePlayersLanguageAndGoesOnceAllAreWon) {
  struct Case {
    int next;
    const char* lang;
    const char* caption;  // null: no start button
  };
  for (const Case& c :
       {Case{0, "EN", "(LEVEL 1)"}, Case{0, "RU", "(УРОВЕНЬ 1)"}, Case{6, "EN", "(LEVEL 7)"}, Case{15, "EN", nullptr},
        // A store the game never wrote: no start into a mission that does not exist.
        Case{999, "EN", nullptr}, Case{-3, "EN", "(LEVEL 1)"}}) {
    SCOPED_TRACE(std::to_string(c.next) + c.lang);
    MenuWorld menu(false, c.next, c.lang);
    EXPECT_EQ(menu.menu->btnStart->activeSelf(), c.caption != nullptr);
    if (c.caption) {
      EXPECT_EQ(menu.menu->buttonMissionText->text(), c.caption);
    }
  }
}

TEST(MissionMenu, BothMenusKeepTheGameInFactoryModeAndStartTheNextMissionsLevel) {
  for (const bool drift : {false, true}) {
    SCOPED_TRACE(drift ? "Drift" : "factory");
    MenuWorld menu(drift, 4);
    // The fallback is false, so this passes only if the menu itself has stored the mode. The mode
    // must also outlast the start, since a level plays its mission in factory mode.
    EXPECT_TRUE(menu.world.settings().GetBool("FactoryMode", false));
    // Half a second lets the opening slide to the Menu page finish before the page is checked.
    menu.Seconds(0.5f);
    EXPECT_EQ(menu.menu->mode, Page::Menu);
    EXPECT_TRUE(menu.menu->trMenu->activeSelf());
    menu.Click("start");
    EXPECT_EQ(menu.world.sceneName(), "way5");
    EXPECT_TRUE(menu.world.settings().GetBool("FactoryMode", false));
  }
}

// "exit" depends on the page it is given on. From the console it returns to the menu and keeps
// both the mode and the scene; from the options it clears the mode and loads the garage.
TEST(MissionMenu, ExitOnTheConsoleGoesBackToTheMenuAndElsewhereLeavesFactoryModeForTheGarage) {
  MenuWorld menu;
  menu.Click("console");
  EXPECT_EQ(menu.menu->mode, Page::Console);
  EXPECT_TRUE(menu.menu->trConsole->activeSelf());
  EXPECT_FALSE(menu.menu->trMenu->activeSelf());
  menu.Click("exit");
  EXPECT_EQ(menu.menu->mode, Page::Menu);
  EXPECT_TRUE(menu.world.settings().GetBool("FactoryMode", false));
  EXPECT_EQ(menu.world.sceneName(), "factory");
  menu.Click("options");
  EXPECT_TRUE(menu.menu->trOptionsPnl->activeSelf());
  menu.Click("exit");
  // The fallback is true here, so a key that was merely missing would fail: leaving has to store
  // false.
  EXPECT_FALSE(menu.world.settings().GetBool("FactoryMode", true));
  EXPECT_EQ(menu.world.sceneName(), "garage");
}

TEST(MissionMenu, ASecondCommandRestartsTheSlideAndAnUnknownOneDoesNothing) {
  MenuWorld menu;
  menu.Seconds(0.5f);
  menu.menu->ButonClick("options");
  // Five frames are 0.1 s, which leaves the slide to the options still under way when the next
  // command arrives.
  menu.Frames(5);
  EXPECT_GT(menu.menu->slide.modeout, 0);
  menu.menu->ButonClick("console");
  // The second command starts the slide from zero, and its page replaces the first one's as the
  // goal, so the menu ends on the console and never has to finish the way to the options.
  EXPECT_FLOAT_EQ(menu.menu->slide.modeout, 0);
  EXPECT_EQ(menu.menu->slide.modeoutdelta, 1);
  menu.Seconds(0.6f);
  EXPECT_EQ(menu.menu->mode, Page::Console);
  // "startx" begins with a valid command, so this also checks that commands are compared whole and
  // not by their beginning.
  menu.menu->ButonClick("startx");
  EXPECT_FALSE(menu.menu->slide.switching_mode);
  EXPECT_EQ(menu.world.sceneName(), "factory");
}

TEST(MissionMenu, WithoutTouchesOrKeysTheShowcaseTurnsThreeDegreesASecond) {
  MenuWorld menu;
  platform::Object& pivot = *menu.world.Find("CamPivot");
  // Taken as a copy, because the transform goes on turning afterwards.
  const glm::quat before = pivot.transform().rotation();
  menu.Seconds(10);
  // The rotation since the start is the current one times the inverse of the earlier one. Ten
  // seconds at three degrees make 30, far below a half turn, so the angle is unambiguous.
  const float turned = glm::degrees(glm::angle(pivot.transform().rotation() * glm::inverse(before)));
  EXPECT_NEAR(turned, 30, 0.5f);
  // The camera stands where the pivot carries "CamPos" and looks at the pivot.
  const platform::Transform& cam = menu.world.Find("Cam")->transform();
  EXPECT_NEAR(glm::distance(cam.position(), menu.world.Find("CamPos")->transform().position()), 0, 1e-3f);
  // Both vectors have length one, so a dot product of 1 means that the camera's forward direction
  // points straight at the pivot.
  EXPECT_NEAR(glm::dot(cam.forward(), glm::normalize(pivot.transform().position() - cam.position())), 1, 1e-4f);
}

}  // namespace
