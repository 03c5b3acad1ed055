/*
 * Checks small scene components: a stepping panel, a button that hides an object, the car choice,
 * and a switch that fits or removes a part. The buttons are driven by calling OnClick directly,
 * while the switch is polled, so its test changes a flag and runs frames. Results are read from
 * transforms, active flags, stored settings and recorded effect calls.
 */
#include "garage/widgets/scene_buttons.h"

#include <gtest/gtest.h>

#include "garage/parts/parts_car.h"
#include "garage/widgets/upgrade_debug.h"

namespace talvyn {
namespace {

TEST(CarPanelScroll, ThePanelMovesByItsStepAndStopsAtEitherEnd) {
  struct Case {
    float x, delta, expected;
  };
  constexpr float kMin = -600, kMax = 0;
  const Case cases[] = {
      {0, -200, -200},   {-200, -200, -400}, {-400, -200, -600}, {-600, -200, -600},
      {-600, 200, -400}, {-200, 200, 0},     {0, 200, 0},        {-500, -200, -600},
  };
  for (const Case& c : cases) {
    // The step is added and the sum held within the ends: -500 - 200 = -700 becomes -600.
    EXPECT_EQ(CarPanelScroll::Scrolled(c.x, c.delta, kMin, kMax), c.expected) << c.x << " + " << c.delta;
  }
  platform::World world;
  platform::Object& panel = world.CreateObject("CarPanel");
  panel.transform().SetLocalPosition({-100, 30, 2});
  auto& scroll = world.CreateObject("Next").AddComponent<CarPanelScroll>();
  scroll.CarPanel = panel;
  scroll.deltaX = -200;
  scroll.minX = kMin;
  scroll.OnClick();
  // Only x moves, from -100 by -200; y and z must be kept.
  EXPECT_EQ(panel.transform().localPosition(), glm::vec3(-300, 30, 2));
}

TEST(ButtonHideObject, HidesItsObjectOrElseTheWholeTreeItBelongsTo) {
  platform::World world;
  platform::Object& root = world.CreateObject("Canvas");
  platform::Object& panel = world.CreateObject("Panel", &root.transform());
  platform::Object& other = world.CreateObject("Other", &root.transform());
  auto& hider = world.CreateObject("Close", &panel.transform()).AddComponent<ButtonHideObject>();
  hider.HideObject = other;
  hider.OnClick();
  EXPECT_FALSE(other.activeSelf());
  EXPECT_TRUE(root.activeSelf());
  // With no object set, the button climbs from its own place to the top of its tree. Only the
  // root's own flag changes, so the panel still reports itself active.
  hider.HideObject.reset();
  hider.OnClick();
  EXPECT_FALSE(root.activeSelf());
  EXPECT_TRUE(panel.activeSelf());
}

TEST(SceneButtons, TheCarChoiceIsStoredAsPlayerCarAndTheNamedSceneLoads) {
  platform::World world;
  bool loaded = false;
  // The button is not told a scene in this test, so "menu" has to be its default.
  world.resources().AddScene("menu", [&loaded](platform::World&) { loaded = true; });
  auto& choice = world.CreateObject("Niva").AddComponent<SelectCarButton>();
  choice.setupCar = "Niva";
  choice.OnClick();
  world.RunFrame(0.02f);
  EXPECT_EQ(world.settings().GetString("PlayerCar", ""), "Niva");
  EXPECT_FALSE(world.settings().HasKey("CarName"));  // the garage's own choice stays
  EXPECT_TRUE(loaded);
}

TEST(UpgradeDebug, EachChangeOfTheSwitchFitsOrRemovesThePartOnce) {
  // Declared before the car, so the folder is destroyed after it.
  test_support::TempFolder folder;
  test::PartsCar car(folder.path(), {{"turbo1", "turbo"}});
  auto& toggle = car.world().CreateObject("UpgradeDebug").AddComponent<UpgradeDebug>();
  toggle.upgrade = car.Of("turbo1").object();
  car.world().RunFrame(0.02f);  // the car starts; both flags start off, so the part is left alone
  EXPECT_EQ(car.Installed(), std::vector<std::string>{});
  car.effects->calls.clear();
  toggle.install = true;
  car.world().RunFrame(0.02f);
  // The flag is unchanged in this second frame, so a switch that acted on its state and not on the
  // change would install twice.
  car.world().RunFrame(0.02f);
  EXPECT_EQ(car.effects->calls, std::vector<std::string>{"install turbo1"});
  toggle.install = false;
  car.world().RunFrame(0.02f);
  EXPECT_EQ(car.effects->calls, (std::vector<std::string>{"install turbo1", "revert turbo1"}));
  // The default of -1 tells a stored 0 from a missing key: removal writes 0.
  EXPECT_EQ(car.settings().GetInt("Uaz_turbo1", -1), 0);
}

}  // namespace
}  // namespace talvyn
