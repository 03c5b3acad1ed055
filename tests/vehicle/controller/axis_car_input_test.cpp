// The player's controller on the box car, driven through the world's input as a player drives it: the
// desktop's keys, the device's tilt and the HUD's fields, per steering mode, gear request and light request.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "player_car.h"
#include "support/allocation_counter.h"
#include "vehicle/controller/player_input.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {
namespace {

using platform::InputEvent;
using vehicle_test::PlayerCar;
using Mode = AxisCarController::SteerMode;

// Tests that pass this profile steer by tilt or by the HUD's fields; those that leave the profile
// out drive with the desktop's keys.
constexpr InputProfile kDevice = InputProfile::kDevice;

TEST(PlayerCarDesktop, TheWKeyPullsAwayAndTheSKeyBrakes) {
  PlayerCar c;
  c.Press("W");
  c.Seconds(3);
  EXPECT_TRUE(c.ax.accelKey);
  EXPECT_EQ(c.ax.throttleInput, 1) << "the eased key reaches the full pedal";
  EXPECT_GE(c.dt.gear, c.dt.first);
  // Taken while W is still down, so the check below compares against the speed at the moment the
  // brake goes on. Losing more than 2.5 in half a second means a mean loss of over 5 a second.
  const float driving = c.ForwardSpeed();
  EXPECT_GT(driving, 5);
  c.Release("W");
  c.Press("S");
  c.Seconds(0.5f);
  EXPECT_TRUE(c.ax.brakeKey);
  EXPECT_LT(c.ForwardSpeed(), driving - 2.5f) << "brakes hard";
}

TEST(PlayerCarDesktop, SteeringKeysFollowTheSteeringMode) {
  struct Case {
    Mode mode;
    // Both factors multiply the doubled tilt: 0.6 × 2 × 1 × 1 = 1.2, and 0.6 × 2 × 0.5 × 0.5 =
    // 0.3. The first result lies past 1 because tilt steering is not clamped.
    float steerK, accelForce;
    float expected;  // steerInput with D held for a second
  };
  // Tilt mode counts a key as 0.6 g; the wheel mode ignores the keys; the buttons' ramps ignore them too.
  const Case cases[] = {{Mode::smHyro, 1, 1, 1.2f},
                        {Mode::smHyro, 0.5f, 0.5f, 0.3f},
                        {Mode::smRule, 1, 1, 0},
                        {Mode::smButtons, 1, 1, 0}};
  // Each case gets a new car, so no held key or steering carries over from the case before.
  for (const Case& k : cases) {
    PlayerCar c;
    c.ax.steerMode = k.mode;
    c.ax.steerK = k.steerK;
    c.ax.AccelForce = k.accelForce;
    c.Press("D");
    c.Seconds(1);
    EXPECT_FLOAT_EQ(c.ax.steerInput, k.expected) << static_cast<int>(k.mode);
    if (k.expected > 0) {
      EXPECT_GT(c.t.wheels[0]->steering, 0) << "positive steering is to the right";
    }
  }
}

TEST(PlayerCarDesktop, ArrowsShiftWhenReleasedAndTheStarterTurnsWhileEIsHeld) {
  PlayerCar c;
  // With the automatic off, a gear change can only come from the requests made here.
  c.dt.automatic = false;
  c.Press("Up");
  c.Frames(3);
  EXPECT_EQ(c.dt.gear, c.dt.neutral) << "nothing while the key is down";
  c.Release("Up");
  c.Frames(2);  // the request, then the shift
  EXPECT_EQ(c.dt.gear, c.dt.first);
  c.Seconds(1);
  c.Press("Down");
  // Press and release are both fed before a frame runs, so a tap shorter than a frame must still
  // shift.
  c.Release("Down");
  c.Frames(2);
  EXPECT_EQ(c.dt.gear, c.dt.neutral);
  c.Press("E");
  c.Frames(2);  // the frame's read, then the drivetrain's step
  EXPECT_TRUE(c.ax.startEngineInput);
  EXPECT_TRUE(c.dt.startEngine);
  c.Release("E");
  c.Frames(2);
  EXPECT_FALSE(c.dt.startEngine);
}

// The HUD's handbrake element: 1 in each physics step while held, 0 when pressed and released.
struct HudHandbrake : platform::Component {
  bool held = false;
  void FixedUpdate() override {
    // Nothing is written while the element is not held, so a value set by the key stays in place.
    // Writing 0 here would cancel the Space key on the next physics step.
    if (held) GetComponent<AxisCarController>()->handbrakeInput = 1;
  }
  // The 0 is written once, directly into the controller's field. If the Space key is down at that
  // moment, the controller has to bring the handbrake back by itself.
  void Release() {
    held = false;
    GetComponent<AxisCarController>()->handbrakeInput = 0;
  }
};

TEST(PlayerCarDesktop, TheHandbrakeIsTheLargerOfTheHudsAndTheSpaceKey) {
  PlayerCar c({.root = [](platform::Object& root) { root.AddComponent<HudHandbrake>(); }});
  auto& hud = *c.t.car->GetComponent<HudHandbrake>();
  // Read at a wheel rather than at the controller, so the checks cover the whole way from the
  // input to the brake.
  const auto handbrakes = [&] { return c.t.wheels[2]->handbrake; };

  hud.held = true;
  c.Frames(5);
  EXPECT_EQ(handbrakes(), 1) << "the frame's read of the idle key does not cut the HUD's hold";
  c.Press("Space");
  hud.Release();
  c.Frames(5);
  EXPECT_EQ(handbrakes(), 1) << "the key holds it";
  c.Release("Space");
  c.Frames(2);
  EXPECT_EQ(handbrakes(), 0) << "the key takes back what it set";
  c.Press("Space");
  c.Frames(2);
  // The HUD takes hold before the key is let go, with no frame between, so the key's release must
  // not leave the handbrake at 0.
  hud.held = true;
  c.Release("Space");
  c.Frames(3);
  EXPECT_EQ(handbrakes(), 1) << "the HUD's hold outlasts the key";
}

TEST(PlayerCarDevice, TiltSteersUnclampedAndTheKeysDoNothing) {
  struct Case {
    float tiltX;  // g
    float steerK;
    float expected;
  };
  // The result is tilt × 2 × steerK: 0.5 × 2 × 0.8 = 0.8, and 0.8 × 2 × 1 = 1.6, which is left
  // beyond full lock.
  const Case cases[] = {{0.5f, 1, 1}, {0.5f, 0.8f, 0.8f}, {-0.25f, 1, -0.5f}, {0.8f, 1, 1.6f}};
  for (const Case& k : cases) {
    PlayerCar c({.profile = kDevice});
    c.ax.steerK = k.steerK;
    c.Feed(InputEvent::Acceleration(glm::vec3(k.tiltX, 0, -0.85f)));
    c.Press("W");
    c.Frames(10);
    // This field keeps the raw tilt, before the doubling and steerK.
    EXPECT_FLOAT_EQ(c.ax.si, k.tiltX);
    EXPECT_FLOAT_EQ(c.ax.steerInput, k.expected) << k.tiltX;
    EXPECT_EQ(c.ax.throttleInput, 0) << "no keyboard on the device";
  }
}

TEST(PlayerCarDevice, SteeringButtonsRampAndNeverLeaveFullLock) {
  PlayerCar c({.profile = kDevice});
  c.ax.steerMode = Mode::smButtons;
  c.ax.left_pressed = true;
  c.Seconds(1);
  // The ramp rises by 0.4 a second, and the steering is twice the ramp, negative to the left: -2 ×
  // 0.4 = -0.8.
  EXPECT_NEAR(c.ax.si_left, 0.4f, 1e-4f);
  EXPECT_NEAR(c.ax.steerInput, -0.8f, 0.02f) << "read a frame before the ramp";
  c.ax.right_pressed = true;
  // At 0.4 a second a ramp needs 2.5 s to fill, so after 3 s both stand at their top of 1 and the
  // difference is 0.
  c.Seconds(3);
  EXPECT_EQ(c.ax.si_left, 1);
  EXPECT_EQ(c.ax.steerInput, 0) << "both held cancel";
  c.ax.left_pressed = false;
  c.ax.AccelForce = 3;
  c.Seconds(0.5f);
  EXPECT_NEAR(c.ax.si_left, 0.5f, 1e-4f) << "let go, it falls at 1 a second";
  // The right ramp is at 1 and the left at 0.5, so the product would be 0.5 × 2 × 3 = 3; it is cut
  // to 1.
  EXPECT_EQ(c.ax.steerInput, 1) << "held within full lock";
  c.ax.right_pressed = false;
  c.Seconds(1.1f);
  EXPECT_EQ(c.ax.si_right, 0);
  EXPECT_EQ(c.ax.steerInput, 0);
}

TEST(PlayerCarDevice, TheAcceleratorStopsPullingAtTheSpeedLimit) {
  // The speed comes first, the limit second. A speed equal to the limit already counts as reached,
  // and a limit of 0 means there is none.
  EXPECT_FALSE(BelowSpeedLimit(40, 40));
  EXPECT_TRUE(BelowSpeedLimit(39.9f, 40));
  EXPECT_TRUE(BelowSpeedLimit(300, 0));
  PlayerCar c({.profile = kDevice});
  c.ax.veloLimit = 30;  // km/h
  c.ax.throttle_pedal = true;
  float fastest = 0;
  for (int i = 0; i < 400; ++i) {
    c.Frames();
    fastest = std::max(fastest, c.ax.veloKmh);
    if (c.ax.veloKmh >= 30) {
      EXPECT_EQ(c.ax.throttleInput, 0);
    }
  }
  // Without this lower bound a car that never reached the limit would pass, as the check inside
  // the loop would not run.
  EXPECT_GT(fastest, 29);
  EXPECT_LT(fastest, 33) << "the car hovers at the limit";
}

// The turbo follows the accelerator, not the throttle that reaches the engine: a car held at its speed limit
// with the accelerator down keeps its boost and never vents it.
TEST(PlayerCarDevice, TheTurboKeepsItsBoostWhileTheAcceleratorIsHeldAtTheSpeedLimit) {
  PlayerCar c({.profile = kDevice});
  c.dt.turboPressureMax = 1.2f;  // bar
  c.dt.turbo_engine_capacity_for_3000rpm_start = c.dt.ActualCapacity;
  c.ax.veloLimit = 30;  // km/h
  c.ax.throttle_pedal = true;
  int blowOffs = 0;
  float mostBoost = 0;
  for (int i = 0; i < 400; ++i) {
    c.Frames();
    mostBoost = std::max(mostBoost, c.dt.boost);
    // The flag is cleared after each look, so one that stays up is not counted again in later
    // frames.
    if (c.dt.blowOffPlay) ++blowOffs;
    c.dt.blowOffPlay = false;  // as the sound mixer does when it plays one
  }
  // No blow-off proves something only if pressure was built up first, hence the assert.
  ASSERT_GT(mostBoost, 0.5f);
  EXPECT_EQ(blowOffs, 0);
}

TEST(PlayerCarDevice, ShiftButtonsActWhenPressed) {
  PlayerCar c({.profile = kDevice});
  c.dt.automatic = false;
  // The key stays down for the whole test, unlike the desktop's arrow, which shifts on release.
  c.Press("Up");  // the "ShiftUp" button
  c.Frames(2);
  EXPECT_EQ(c.dt.gear, c.dt.first);
}

TEST(PlayerCarGears, AGearStepWinsOverTheGateForOneFrame) {
  PlayerCar c({.profile = kDevice});
  c.dt.automatic = false;
  c.ax.NewGear = 3;
  c.Seconds(1);
  ASSERT_EQ(c.dt.gear, 3);
  c.ax.gearDelta = 1;
  c.Frames();
  EXPECT_EQ(c.ax.gearDelta, 0) << "consumed";
  // The step up lasts only briefly, so the highest gear seen is recorded; the final gear alone
  // would not show it.
  int highest = 0;
  for (int i = 0; i < 50; ++i) {
    c.Frames();
    highest = std::max(highest, c.dt.gear);
  }
  EXPECT_EQ(highest, 4) << "one step up";
  EXPECT_EQ(c.dt.gear, 3) << "then the gate's gear applies again";
}

TEST(PlayerCarGears, TheHShifterReadsItsFirstHeldGateAndRestsInNeutral) {
  PlayerCar c;
  c.dt.automatic = false;
  c.dt.shifter = true;
  for (const char* gate : {"first", "third"}) {
    c.t.world.input().SetAxis({.name = gate, .positiveKey = gate == std::string("first") ? "1" : "3"});
  }
  c.ax.NewGear = 4;  // the shifter has the last word
  // The third gate is pressed first, yet the first one wins: the order of the gates decides, not
  // the order of the presses. Gear numbers run one ahead of the gates, so first is 2 and third is
  // 4.
  c.Press("3");
  c.Press("1");
  c.Frames(2);
  EXPECT_EQ(c.dt.gear, 2) << "first, the earlier gate";
  c.Release("1");
  c.Frames(2);
  EXPECT_EQ(c.dt.gear, 4) << "third";
  c.Release("3");
  c.Frames(2);
  EXPECT_EQ(c.dt.gear, c.dt.neutral);
}

TEST(PlayerCarLights, EachRequestStepsTheModeOnceRoundFour) {
  PlayerCar c;
  // The same car goes through the whole list, so each step starts from the mode before it, and 3
  // wraps to 0.
  for (int expected : {1, 2, 3, 0, 1}) {
    c.ax.NeedSwitchLight = true;
    c.Frames();
    EXPECT_EQ(c.ax.lightMode, expected);
    EXPECT_FALSE(c.ax.NeedSwitchLight);
  }
  // The request is a flag and not a counter, so the mode goes from 1 to 2 and not to 3.
  c.ax.NeedSwitchLight = true;
  c.ax.NeedSwitchLight = true;  // two taps in one frame
  c.Frames();
  EXPECT_EQ(c.ax.lightMode, 2);
}

TEST(PlayerCarScene, WithoutALevelControllerTheCarStandsBrakedAndTakesNoInput) {
  PlayerCar c({.level = false});
  EXPECT_FALSE(c.ax.isPlayable);
  c.Press("W");
  c.ax.NeedSwitchLight = true;
  c.ax.gearDelta = 1;
  c.Seconds(1);
  EXPECT_EQ(c.ax.throttleInput, 0);
  EXPECT_FALSE(c.ax.accelKey);
  EXPECT_TRUE(c.ax.brake_pedal);
  EXPECT_TRUE(c.ax.NeedSwitchLight) << "requests wait for a read";
  EXPECT_EQ(c.ax.gearDelta, 1);
}

TEST(PlayerCarScene, ARemoteCarTakesNoInputAndIsMovedByOnlinePlayOnly) {
  PlayerCar c({.remote = true});
  c.dt.shifter = true;
  const int gear = c.dt.gear;
  c.Press("W");
  c.Press("D");
  c.ax.throttle_pedal = true;
  c.ax.left_pressed = true;
  c.ax.NeedSwitchLight = true;
  c.Seconds(1);
  EXPECT_TRUE(c.t.body->isKinematic());
  EXPECT_EQ(c.ax.throttleInput, 0);
  EXPECT_EQ(c.ax.steerInput, 0);
  EXPECT_EQ(c.ax.si_left, 0) << "no button ramps";
  EXPECT_EQ(c.ax.lightMode, 0);
  EXPECT_EQ(c.dt.gear, gear) << "no shifter";
  EXPECT_NEAR(c.t.car->transform().position().y, 0.7f, 1e-4f) << "the physics does not move it";
  // A direct call is refused as well, not just the request flag set above.
  c.ax.SwitchLight();
  EXPECT_EQ(c.ax.lightMode, 0) << "a remote car shows its owner's lights";
}

TEST(PlayerCarSteps, TheFrameAndTheStepAllocateNothing) {
  PlayerCar c({.profile = kDevice});
  c.ax.throttle_pedal = true;
  c.ax.steerMode = Mode::smButtons;
  c.ax.right_pressed = true;
  // Letting the car run first keeps allocations made while it starts up out of the count.
  c.Seconds(1);
  const std::size_t before = test_support::AllocationCount();
  for (int i = 0; i < 20; ++i) {
    // The controller's methods are called directly, so allocations made by the rest of the world's
    // frame do not enter the count.
    c.ax.Update();
    c.ax.FixedUpdate();
    c.ax.LateUpdate();
  }
  EXPECT_EQ(test_support::AllocationCount(), before);
}

}  // namespace
}  // namespace talvyn
