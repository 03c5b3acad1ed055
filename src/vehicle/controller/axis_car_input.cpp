// The driver's inputs of one frame: the HUD's fields, then the device's tilt or the desktop's axes.

#include <algorithm>
#include <array>

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/player_input.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {

// Full keyboard steering in tilt mode is this much tilt, g.
constexpr float kDesktopTiltPerKey = 0.6f;
// The steering strength doubles the HUD's value: a wheel at half its angle, or a tilt of 0.5 g, is full lock.
constexpr float kSteerScale = 2;
constexpr const char* kUpKey = "Up";
constexpr const char* kDownKey = "Down";

}  // namespace

void AxisCarController::GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput,
                                 float& clutchInput, bool& startEngineInput, int& targetGear) {
  GetPlayerInput(throttleInput, brakeInput, steerInput, handbrakeInput, clutchInput, startEngineInput, targetGear);
}

void AxisCarController::GetPlayerInput(float& throttleInput, float& brakeInput, float& steerInput,
                                       float& handbrakeInput, float& clutchInput, bool& startEngineInput,
                                       int& targetGear) {
  const platform::Input& input = world().input();
  targetGear = drivetrain ? drivetrain->gear : targetGear;
  brakeInput = brake_pedal ? 1 : 0;
  throttleInput = PedalThrottle();
  if (inputProfile == InputProfile::kDevice) {
    steerInput = DeviceSteer();
    targetGear = DeviceGearSteps(targetGear);
  } else {
    ReadDesktopPedals(throttleInput, brakeInput);
    targetGear = DesktopGearSteps(targetGear);
    steerInput = DesktopSteer();
  }
  if (NewGear != -2) targetGear = NewGear;
  handbrakeInput = CombinedHandbrake(handbrakeInput);
  clutchInput = input.GetAxisRaw(clutchAxis);
  startEngineInput = input.GetButton(startEngineButton);
  if (gearDelta != 0) {
    // A gear step wins over the gate for this frame.
    targetGear = (drivetrain ? drivetrain->gear : 0) + gearDelta;
    gearDelta = 0;
  }
  TakeLightRequest();
  targetGear = ReadShifter(targetGear);
}

float AxisCarController::PedalThrottle() const { return throttle_pedal && BelowSpeedLimit(veloKmh, veloLimit) ? 1 : 0; }

float AxisCarController::DeviceSteer() {
  const float k = steerK * kSteerScale * AccelForce;
  switch (steerMode) {
    case SteerMode::smHyro:
      si = world().input().acceleration().x;
      return si * k;
    case SteerMode::smRule:
      return si * k;
    case SteerMode::smButtons:
      return ButtonsSteer();
  }
  return 0;
}

float AxisCarController::DesktopSteer() {
  switch (steerMode) {
    case SteerMode::smHyro:
      si = world().input().GetAxisRaw(steerAxis) * kDesktopTiltPerKey;
      return si * steerK * kSteerScale * AccelForce;
    case SteerMode::smRule:
      return si * steerK;
    case SteerMode::smButtons:
      return ButtonsSteer();
  }
  return 0;
}

float AxisCarController::ButtonsSteer() const {
  return ButtonsSteering(si_left, si_right, steerK * kSteerScale * AccelForce);
}

int AxisCarController::DeviceGearSteps(int targetGear) const {
  const platform::Input& input = world().input();
  if (input.GetButtonDown(shiftUpButton)) ++targetGear;
  if (input.GetButtonDown(shiftDownButton)) --targetGear;
  return targetGear;
}

int AxisCarController::DesktopGearSteps(int targetGear) const {
  const platform::Input& input = world().input();
  if (input.GetKeyUp(kUpKey)) ++targetGear;
  if (input.GetKeyUp(kDownKey)) --targetGear;
  return targetGear;
}

void AxisCarController::ReadDesktopPedals(float& throttleInput, float& brakeInput) const {
  const platform::Input& input = world().input();
  if (throttleInput == 0) {
    const bool belowRevLimit = drivetrain && drivetrain->rpm < drivetrain->maxRPM;
    throttleInput = belowRevLimit ? input.GetAxis(throttleAxis) : 0;
    if (!BelowSpeedLimit(veloKmh, veloLimit)) throttleInput = 0;
  }
  if (!brake_pedal) brakeInput = input.GetAxis(brakeAxis);
}

float AxisCarController::CombinedHandbrake(float hudValue) {
  // The HUD writes the field in its physics steps and this read once a frame, so the field holds whichever
  // wrote last. The larger of the two acts: the axis lifts the field, and takes back only what it set
  // itself, so that the HUD's hold is never cut.
  const float axis = std::max(world().input().GetAxisRaw(handbrakeAxis), 0.0f);
  float value = hudValue;
  if (handbrakeWritten_ > 0 && hudValue == handbrakeWritten_) value = 0;
  value = std::max(value, axis);
  handbrakeWritten_ = axis > 0 ? value : 0;
  return value;
}

void AxisCarController::TakeLightRequest() {
  if (!NeedSwitchLight) return;
  NeedSwitchLight = false;
  SwitchLight();
}

int AxisCarController::ReadShifter(int targetGear) const {
  if (!drivetrain || !drivetrain->shifter || netshadow) return targetGear;
  const platform::Input& input = world().input();
  std::array<bool, kShifterGates.size()> held{};
  for (std::size_t gate = 0; gate < kShifterGates.size(); ++gate) held[gate] = input.GetButton(kShifterGates[gate]);
  return ShifterGear(held);
}

}  // namespace talvyn
