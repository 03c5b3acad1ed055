// The HUD drives the car through real pointer events: pedals and wheel together, the steering buttons, the
// gear buttons and the gate, and the held buttons that act only on physics steps.

#include <gtest/gtest.h>

#include "hud_world.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/parts/steering_wheel.h"
#include "world/hud/hud_formulas.h"

namespace hud_test {
namespace {

using talvyn::AxisCarController;

TEST(HudDriving, AcceleratorAndWheelHeldTogetherDriveTheCarRoundARightBend) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceBrake, ceType::ceRule, ceType::ceAutomaticGearbox}},
              .storedScheme = 0});
  h.Bind();
  EXPECT_EQ(h.ax->steerMode, AxisCarController::SteerMode::smRule);
  EXPECT_TRUE(h.dt->automatic);

  ASSERT_TRUE(h.Press(ceType::ceAccelerator, 0));
  EXPECT_TRUE(h.ax->throttle_pedal);
  // The second finger grabs the wheel at its top and turns it to the right.
  h.pointer.PressAt(h.ScreenPoint(ceType::ceRule, {0.5f, 0.95f}), 1);
  h.Frames();
  h.Move(1, {120, -120});
  EXPECT_TRUE(h.ax->throttle_pedal);  // the pedal's finger is still down
  EXPECT_GT(h.ax->si, 0.05f);
  EXPECT_LT(h.Handler(ceType::ceRule).transform().localEulerAngles().z, 360 - 1.0f);  // turned clockwise
  h.Seconds(3);
  EXPECT_GT(h.ForwardSpeed(), 3);
  EXPECT_GT(h.car->transform().position().x, 0.3f);  // right of where it started

  h.Release(1);
  EXPECT_EQ(h.ax->si, 0);
  h.Release(0);
  EXPECT_FALSE(h.ax->throttle_pedal);
  ASSERT_TRUE(h.Press(ceType::ceBrake, 0));
  EXPECT_TRUE(h.ax->brake_pedal);
  h.Release(0);
  EXPECT_FALSE(h.ax->brake_pedal);
}

TEST(HudDriving, PressingAndReleasingTheWheelWithoutAMoveLeavesItsAngle) {
  HudWorld h({.schemes = {{ceType::ceRule}}, .storedScheme = 0});
  h.Bind();
  talvyn::ControlEventHandler& wheel = h.Handler(ceType::ceRule);
  wheel.wheelAngle = 40;
  h.pointer.PressAt(h.ScreenPoint(ceType::ceRule, {0.8f, 0.8f}), 0);
  h.Frames();
  EXPECT_FLOAT_EQ(wheel.wheelAngle, 40);
  h.Release(0);
  EXPECT_EQ(h.ax->si, 0);
}

TEST(HudDriving, SteeringButtonsAndHeldButtonsActOnlyOnPhysicsSteps) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceLeft, ceType::ceRight, ceType::ceHandbrake,
                           ceType::ceIgnitionKey}},
              .storedScheme = 0});
  h.Bind();
  EXPECT_EQ(h.ax->steerMode, AxisCarController::SteerMode::smButtons);

  // A tap between two steps never sets the held value.
  for (ceType kind : {ceType::ceHandbrake, ceType::ceLeft, ceType::ceIgnitionKey}) {
    ASSERT_TRUE(h.pointer.Press(h.Element(kind), 0));
    h.pointer.Release(0);
    h.Frames();
    h.Frames();
  }
  EXPECT_EQ(h.ax->handbrakeInput, 0);
  EXPECT_FALSE(h.ax->left_pressed);
  EXPECT_FALSE(h.ax->start_engine);

  ASSERT_TRUE(h.Press(ceType::ceRight, 0));
  h.Frames();
  EXPECT_TRUE(h.ax->right_pressed);
  ASSERT_TRUE(h.Press(ceType::ceHandbrake, 1));
  h.Frames();
  EXPECT_EQ(h.ax->handbrakeInput, 1);
  h.Release(1);
  EXPECT_EQ(h.ax->handbrakeInput, 0);
  h.Seconds(0.5f);
  EXPECT_GT(h.ax->si_right, 0.1f);
  h.Release(0);
  EXPECT_FALSE(h.ax->right_pressed);
}

TEST(HudDriving, GearButtonsStepTheSequentialGearbox) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceGearBoxUp, ceType::ceGearBoxDown}}, .storedScheme = 0});
  h.Bind();
  EXPECT_FALSE(h.dt->automatic);
  const int start = h.dt->gear;
  ASSERT_TRUE(h.Tap(ceType::ceGearBoxUp));
  h.Seconds(1);  // the shift takes its time
  EXPECT_EQ(h.dt->gear, start + 1);
  ASSERT_TRUE(h.Tap(ceType::ceGearBoxUp));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap(ceType::ceGearBoxDown));
  h.Seconds(1);
  EXPECT_EQ(h.dt->gear, start + 1);
}

// The hands on the wheel, as the car's hands object carries them.
class TestHands : public platform::Component, public talvyn::DriverHands {};

TEST(HudDriving, TheLightTapMovesTheLeftHandOnlyWithTheHandsOption) {
  for (const int option : {1, 0}) {
    HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceLight}}, .storedScheme = 0});
    h.world.settings().SetInt("hands", option);
    platform::Object& holder = h.world.CreateObject("Hands", &h.car->transform());
    auto& hands = holder.AddComponent<TestHands>();
    h.ax->Hands = &holder.transform();
    h.Bind();
    hands.lhandDownTime = -1;
    h.Seconds(0.5f);
    ASSERT_TRUE(h.Tap(ceType::ceLight));
    if (option > 0) {
      EXPECT_GT(hands.lhandDownTime, 0);
    } else {
      EXPECT_EQ(hands.lhandDownTime, -1) << "no gesture without the hands option";
    }
  }
}

TEST(HudDriving, TheGateIsGrabbedOnlyOnTheCurrentGearAndShiftsWhereTheHandleIsDropped) {
  HudWorld h({.schemes = {{ceType::ceAccelerator, ceType::ceGearboxAll, ceType::ceGearBoxHandle}}, .storedScheme = 0});
  h.Bind();
  ASSERT_EQ(h.dt->gear, 1);  // neutral
  talvyn::ControlEventHandler& gate = h.Handler(ceType::ceGearboxAll);
  EXPECT_TRUE(h.Element(ceType::ceGearBoxHandle).activeInHierarchy());

  // A touch on first gear's cell while in neutral grabs nothing, and its drop changes nothing.
  h.pointer.PressAt(h.ScreenPoint(ceType::ceGearboxAll, {0.15f, 0.85f}), 0);
  h.Frames();
  EXPECT_FALSE(gate.dragGear);
  h.Release(0);
  h.Seconds(0.5f);
  EXPECT_EQ(h.dt->gear, 1);

  // From the centre into first gear: up the left slot.
  h.pointer.PressAt(h.ScreenPoint(ceType::ceGearboxAll, {0.5f, 0.5f}), 0);
  h.Frames();
  EXPECT_TRUE(gate.dragGear);
  h.Move(0, h.ScreenPoint(ceType::ceGearboxAll, {0.15f, 0.85f}) - h.ScreenPoint(ceType::ceGearboxAll, {0.5f, 0.5f}));
  EXPECT_LT(gate.rt_handle->anchoredPosition().x, 0);  // the handle follows into the left slot
  EXPECT_GT(gate.rt_handle->anchoredPosition().y, 0);
  h.Release(0);
  EXPECT_FALSE(gate.dragGear);
  h.Seconds(1);
  EXPECT_EQ(h.dt->gear, 2);
  // At rest the handle shows first gear: top left.
  EXPECT_LT(gate.rt_handle->anchoredPosition().x, 0);

  // Dropped between the cells of the middle row, the handle asks for nothing.
  h.pointer.PressAt(h.ScreenPoint(ceType::ceGearboxAll, {0.15f, 0.85f}), 0);
  h.Frames();
  ASSERT_TRUE(gate.dragGear);
  h.Move(0, h.ScreenPoint(ceType::ceGearboxAll, {0.9f, 0.5f}) - h.ScreenPoint(ceType::ceGearboxAll, {0.15f, 0.85f}));
  h.Release(0);
  h.Seconds(1);
  EXPECT_EQ(h.dt->gear, 2);
}

TEST(HudFormulas, TheGateCellsAndRestPositionsAgree) {
  using talvyn::hud::GateCell;
  using talvyn::hud::GearRestCell;
  for (int gear : {0, 2, 3, 4, 5, 6}) {
    const glm::vec2 cell = GearRestCell(gear);
    EXPECT_EQ(GateCell(glm::vec2(0.5f) + cell * 0.4f), gear) << gear;
  }
  EXPECT_EQ(GateCell({0.5f, 0.5f}), 1);
  EXPECT_EQ(GateCell({0.1f, 0.5f}), talvyn::hud::kNoGear);
  EXPECT_EQ(GateCell({0.9f, 0.5f}), talvyn::hud::kNoGear);
}

TEST(HudFormulas, ElementsFadeInHoldAndSettleToTheirRestingOpacity) {
  using talvyn::hud::FadeAlpha;
  EXPECT_FLOAT_EQ(*FadeAlpha(0.5f, 0.3f), 0.5f);
  EXPECT_FLOAT_EQ(*FadeAlpha(1.2f, 0.3f), 1);
  EXPECT_NEAR(*FadeAlpha(2.99f, 0.3f), 0.3f, 0.01f);
  EXPECT_FALSE(FadeAlpha(3, 0.3f).has_value());
}

}  // namespace
}  // namespace hud_test
