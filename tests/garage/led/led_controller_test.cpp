#include "garage/led/led_controller.h"

#include <gtest/gtest.h>

#include "core/helpers/game_fixture.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"

namespace {

using namespace talvyn;
using platform::Color;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
constexpr float kFrame = 0.05f;  // s

void ExpectColor(const Color& seen, const Color& wanted) {
  EXPECT_NEAR(seen.r, wanted.r, 0.03f);
  EXPECT_NEAR(seen.g, wanted.g, 0.03f);
  EXPECT_NEAR(seen.b, wanted.b, 0.03f);
  EXPECT_NEAR(seen.a, wanted.a, 0.03f);
}

// A car with one neon tube and the LED controller part holding three programs: red; red fading to blue over
// 2 s, blue back to red over 1 s; green, white, black a second each.
class LedTest : public talvyn::testing::GameTest {
 protected:
  LedTest() {
    platform::Object& car = world.CreateObject("car");
    car.AddComponent<KorCarDescription>().car_name = "Uaz";
    platform::Object& holder = world.CreateObject("Upgradable", &car.transform());
    holder.AddComponent<Upgradable>().car_name = "Uaz";
    led = &world.CreateObject(LEDController::kPartName, &holder.transform()).AddComponent<LEDController>();
    led->modes = {{"Red", "Красный", {{kRed, 1}}},
                  {"Fade", "Переход", {{kRed, 2}, {kBlue, 1}}},
                  {"Three", "Три", {{kGreen, 1}, {kWhite, 1}, {kBlack, 1}}}};
    platform::Object& tube = world.CreateObject("tube", &car.transform());
    tube.AddComponent<platform::MeshRenderer>().SetSharedMaterials({NewBodyMaterial(world, "Neon")});
    neon = &tube.AddComponent<Paint>();
    neon->partType = PaintPartType::ptNeon;
    world.RunFrame(kFrame);  // the paint loads
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.RunFrame(kFrame);
  }
  Color Shown() const { return neon->MaterialGetColor("_Color"); }

  LEDController* led = nullptr;
  Paint* neon = nullptr;
};

TEST_F(LedTest, TheButtonStepsThroughTheProgramsAndStoresEach) {
  led->Activate();
  const int expected[] = {1, 2, 0, 1};
  const char* captions[] = {"Fade", "Three", "Red", "Fade"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(led->SetNextMode(), captions[i]);
    EXPECT_EQ(led->mode, expected[i]);
    EXPECT_EQ(settings().GetInt("Uaz_LEDMode", -1), expected[i]);
  }
}

TEST_F(LedTest, EachStepFadesIntoTheNextAndTheLastIntoTheFirst) {
  settings().SetInt("Uaz_LEDMode", 1);
  led->Activate();
  EXPECT_EQ(led->mode, 1);
  Run(1);
  ExpectColor(Shown(), {0.5f, 0, 0.5f, 1});  // half way from red to blue
  Run(1.1f);                                 // the step changes on the first frame past its 2 s, 0.05 s ago
  EXPECT_EQ(led->last_color_index, 1);       // blue, fading back to red over its second
  Run(0.45f);
  ExpectColor(Shown(), {0.5f, 0, 0.5f, 1});
  Run(0.6f);
  EXPECT_EQ(led->last_color_index, 0);
  led->Deactivate();
  const Color kept = Shown();
  Run(1);
  ExpectColor(Shown(), kept);  // switched off, the tube keeps its last colour
}

TEST_F(LedTest, AProgramTheCarDoesNotHaveRunsTheFirstOne) {
  settings().SetInt("Uaz_LEDMode", 7);  // stored when the car had more programs
  led->Activate();
  EXPECT_EQ(led->mode, 0);
  Run(0.2f);
  ExpectColor(Shown(), kRed);
  for (int sent : {9, -1}) {
    led->UpdateModeRemotely(sent);
    EXPECT_EQ(led->mode, 0) << "sent " << sent;
  }
  led->mode = 5;  // written straight by the networked car
  Run(kFrame);
  EXPECT_EQ(led->mode, 0);
  ExpectColor(Shown(), kRed);
}

TEST_F(LedTest, AStepTheNewProgramLacksStartsItFromItsBeginning) {
  led->Activate();
  led->UpdateModeRemotely(2);
  Run(2.2f);
  ASSERT_EQ(led->last_color_index, 2);
  led->mode = 1;  // two steps only
  Run(kFrame);
  EXPECT_EQ(led->last_color_index, 0);
  ExpectColor(Shown(), kRed);
  EXPECT_EQ(settings().GetInt("Uaz_LEDMode", -1), -1) << "a program sent by another player is not stored";
}

TEST(LedCaption, OpaqueForThreeSecondsThenFadesOutOverOne) {
  const std::pair<float, float> kAlphaAt[] = {{0, 1}, {2.9f, 1}, {3.5f, 0.5f}, {4, 0}, {9, 0}};
  for (auto [elapsed, alpha] : kAlphaAt) EXPECT_NEAR(LEDControllerModeLabel::Alpha(elapsed), alpha, 1e-5f) << elapsed;
}

TEST_F(LedTest, TheCaptionShownAtTenSecondsIsHalfGoneAtThirteenAndAHalf) {
  auto& label = world.CreateObject("LedControllerMode").AddComponent<platform::Text>();
  auto& caption = label.object().AddComponent<LEDControllerModeLabel>();
  Run(10);
  caption.ShowText("Police");
  Run(3.5f);
  EXPECT_EQ(label.text(), "Police");
  EXPECT_NEAR(label.color.a, 0.5f, 0.05f);
  Run(0.6f);
  EXPECT_EQ(label.color.a, 0);
}

}  // namespace
