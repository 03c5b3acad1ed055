// The older in-level buttons and the older route map.

#include <gtest/gtest.h>

#include "level_world.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/ui/ui_system.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/driver_hooks.h"
#include "world/level/older_buttons.h"
#include "world/level/older_route_map.h"

namespace level_test {
namespace {

using platform::Object;

// Each test starts in a running level with the car's controller in `ax`. Buttons are added to that
// level and pressed by calling their handlers directly, without any touch input.
class OlderButtons : public testing::Test {
 protected:
  void SetUp() override {
    gc = &level.Play({});
    ax = gc->plAx.get();
    // The camera switch is asked for through the controller's camera, so the controller needs one
    // before a button is pressed.
    ax->cam = &level.world.CreateObject("Cam").AddComponent<talvyn::CarCamera>();
  }
  template <class Button>
  Button& Add() {
    // Each button gets an object of its own, so two of the same kind in one test share no state of
    // their own.
    return level.world.CreateObject("button").AddComponent<Button>();
  }

  LevelWorld level;
  talvyn::GameControl* gc = nullptr;
  talvyn::AxisCarController* ax = nullptr;
};

// The first press only fills `ac` and is otherwise lost; the request comes with the second. No
// frame runs after the presses, so the flag is read just as the button left it.
TEST_F(OlderButtons, TheFirstCameraPressBindsTheCarAndTheSecondSwitchesTheView) {
  auto& button = Add<talvyn::CamSwitchButton>();
  button.OnClick();
  EXPECT_EQ(button.ac.get(), ax);
  EXPECT_FALSE(ax->cam->NeedSwitchView);
  button.OnClick();
  EXPECT_TRUE(ax->cam->NeedSwitchView);
}

// The hands on the wheel, as the car's hands object carries them.
class TestHands : public platform::Component, public talvyn::DriverHands {};

TEST_F(OlderButtons, TheLightButtonAsksForTheNextLightModeAndTheLeftHandReachesOnlyWithHands) {
  Object& hands_object = level.world.CreateObject("Hands", &ax->transform());
  auto& hands = hands_object.AddComponent<TestHands>();
  ax->Hands = &hands_object.transform();
  // With the option on and then off, the same press is checked both ways. The flag and the hand
  // time are reset in each round, because the hands and the controller are shared by both.
  for (int option : {1, 0}) {
    level.world.settings().SetInt("hands", option);
    ax->NeedSwitchLight = false;
    hands.lhandDownTime = -1;
    auto& button = Add<talvyn::LightsButton>();
    // A frame passes between adding the button and pressing it, so that what the button sets up in
    // its first frame, such as useHands, is there for the press. The option therefore has to be
    // stored before this.
    level.Frames();
    button.OnClick();
    EXPECT_TRUE(ax->NeedSwitchLight) << option;
    EXPECT_EQ(button.useHands, option > 0);
    if (option > 0) {
      // No frame runs between the press and this check, so the level time is still the one the
      // gesture was stamped with.
      EXPECT_FLOAT_EQ(hands.lhandDownTime, static_cast<float>(level.world.time().timeSinceLevelLoad));
    } else {
      EXPECT_EQ(hands.lhandDownTime, -1) << "no gesture without the hands option";
    }
  }
}

// A press before `loaded` is set must leave the controller alone, even though `ac` is already
// given. The right button keeps its default direction, so the test also holds that default to the
// right side.
TEST_F(OlderButtons, SteeringButtonsHoldTheirSideOnlyOnceLoaded) {
  auto& left = Add<talvyn::SteerButton>();
  left.direction = -1;
  left.ac = ax;
  left.OnPress(true);
  EXPECT_FALSE(ax->left_pressed);
  left.loaded = true;
  left.OnPress(true);
  EXPECT_TRUE(ax->left_pressed);
  EXPECT_FALSE(ax->right_pressed);

  auto& right = Add<talvyn::SteerButton>();
  right.ac = ax;
  right.loaded = true;
  right.OnPress(true);
  EXPECT_TRUE(ax->right_pressed);
  right.OnPress(false);
  EXPECT_FALSE(ax->right_pressed);
}

// The panel is created active, so the first press hides it and the second brings it back.
TEST_F(OlderButtons, PauseTogglesItsPanelAndRefreshReloadsTheLevel) {
  auto& pause = Add<talvyn::PauseButton>();
  pause.MenuPanel = &level.world.CreateObject("menu panel");
  pause.OnClick();
  EXPECT_FALSE(pause.MenuPanel->activeSelf());
  pause.OnClick();
  EXPECT_TRUE(pause.MenuPanel->activeSelf());

  // The reload gives a level of the same name, so the name alone would not show that anything
  // happened. The handle becomes false when the old car is destroyed, where a raw pointer would
  // dangle; `gc` belongs to the old level too and is not used after the press.
  platform::Handle<Object> car = gc->car;
  Add<talvyn::RefreshButton>().OnClick();
  level.Seconds(1);
  EXPECT_EQ(level.world.sceneName(), "way1");
  EXPECT_FALSE(car);  // a new level, with a new car
}

TEST(OlderRouteMap, ATouchChoosesTheLevelWhoseMarkerLiesWithinFortyPixels) {
  constexpr glm::vec2 kScreen{1037 * 2, 577 * 2};  // px: the picture at twice its size
  constexpr glm::vec2 kMarker{300, 100};           // picture units, y from the top
  // The picture is drawn at scale 2, so the marker at (300, 100) lies 600 px from the left and 200
  // px from the top. Touches count y from the bottom, which makes it 1154 - 200 = 954.
  glm::vec2 on_screen{600, 1154 - 200};
  EXPECT_TRUE(talvyn::HitsLevelMarker(on_screen, kMarker, kScreen));
  // The forty pixels are met by the sum of both offsets: 20 + 19 = 39 is a hit, while 20 + 20 = 40
  // in the next check is already outside. In a straight line the two touches are only about 27.6
  // and 28.3 px away.
  EXPECT_TRUE(talvyn::HitsLevelMarker(on_screen + glm::vec2(20, -19), kMarker, kScreen));
  EXPECT_FALSE(talvyn::HitsLevelMarker(on_screen + glm::vec2(20, 20), kMarker, kScreen));
  EXPECT_FALSE(talvyn::HitsLevelMarker({600, 200}, kMarker, kScreen));  // y measured from the wrong edge
}

// Centring a 300 x 80 picture on 1280 x 720 puts its left edge at (1280 - 300) / 2 = 490 and its
// bottom at (720 - 80) / 2 = 320. Adding the size gives the opposite corner, (790, 400).
TEST(OlderRouteMap, TheLoadingNoticeShowsAtItsPicturesOwnSizeInTheMiddle) {
  platform::World world;
  world.resources().AddAsset<platform::Texture>("loading_en",
                                                [] { return std::make_shared<platform::Texture>(300, 80); });
  auto& ui = platform::UiSystem::Of(world);
  ui.SetScreenSize({1280, 720});
  auto& map = world.CreateObject("map").AddComponent<talvyn::Map>();
  map.lang = "EN";
  map.loading.english = "loading_en";
  map.pressed = true;
  // Update() is called by hand instead of running a frame, and the quads it issued are then
  // collected from the immediate layer.
  map.Update();

  std::vector<platform::UiQuad> quads;
  ui.immediate().Draw(nullptr, quads);
  // The notice is found by its texture, so the test does not depend on what else is drawn or in
  // which order.
  auto notice = std::find_if(quads.begin(), quads.end(), [](const auto& q) { return q.texture == "loading_en"; });
  ASSERT_NE(notice, quads.end());
  EXPECT_EQ(notice->position[0], glm::vec2(490, 320));  // bottom left
  EXPECT_EQ(notice->position[2], glm::vec2(790, 400));  // top right
}

}  // namespace
}  // namespace level_test
