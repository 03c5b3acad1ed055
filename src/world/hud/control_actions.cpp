// The pedal and button writes of the HUD's elements, the steering modes and the one-shot requests.

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/controller/hand_gestures.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/steering_wheel.h"
#include "world/hud/control.h"

namespace talvyn {

namespace {

// A second starter gesture this soon after the last one continues it.
constexpr float kStarterGestureJoin = 0.2f;  // s

// Writes one kind's field of the car controller: on (pressed) or off.
void WriteField(AxisCarController& car, ceType kind, bool on) {
  switch (kind) {
    case ceType::ceAccelerator:
      car.throttle_pedal = on;
      break;
    case ceType::ceBrake:
      car.brake_pedal = on;
      break;
    case ceType::ceHandbrake:
      car.handbrakeInput = on ? 1.0f : 0.0f;
      break;
    case ceType::ceIgnitionKey:
      car.start_engine = on;
      break;
    case ceType::ceLeft:
      car.left_pressed = on;
      break;
    case ceType::ceRight:
      car.right_pressed = on;
      break;
    default:
      break;
  }
}

// The pedals act from their pointer down; the other held kinds only on physics steps while held, so that a
// tap shorter than a step does nothing.
bool IsPedal(ceType kind) { return kind == ceType::ceAccelerator || kind == ceType::ceBrake; }

}  // namespace

void Control::CallAction(ceType kind, ControlActionType action) {
  if (!ax) return;
  const bool pedal = IsPedal(kind);
  switch (action) {
    case ControlActionType::caDown:
      WriteField(*ax, kind, pedal);
      break;
    case ControlActionType::caPressed:
      if (!pedal) WriteField(*ax, kind, true);
      break;
    case ControlActionType::caUp:
      WriteField(*ax, kind, false);
      break;
  }
}

// --- Steering modes ---

namespace {

void WriteSteerMode(Control& hud, AxisCarController::SteerMode steer_mode) {
  if (!hud.ax) return;
  hud.ax->steerMode = steer_mode;
  hud.ax->si = 0;
}

}  // namespace

void Control::SetScreenSteering() {
  if (!ax) BindCar();
  WriteSteerMode(*this, AxisCarController::SteerMode::smRule);
}

void Control::SetHyroSteering() {
  if (!ax) BindCar();
  WriteSteerMode(*this, AxisCarController::SteerMode::smHyro);
}

void Control::SetButtonsSteering() {
  if (!ax) BindCar();
  WriteSteerMode(*this, AxisCarController::SteerMode::smButtons);
}

void Control::SetAutoGearbox() {
  platform::log::Info("<color=green>SetAutoGearbox</color>");
  if (dt) dt->automatic = true;
}

void Control::Steer(float angle) {
  if (ax && max_rule_angle != 0) ax->si = angle / max_rule_angle;
}

void Control::StopSteer() {
  if (ax) ax->si = 0;
}

float Control::GetRuleAngle() const { return sw ? sw->current_steering_angle : 0; }

// --- One-shot requests and gestures ---

void Control::SetIgnitionKey(bool key) {
  if (!ax) return;
  ax->start_engine = key;
  auto* hands = dynamic_cast<DriverHands*>(ha.get());
  if (!useHands || !key || !hands) return;
  const float t = LevelSeconds();
  hands->rhandDownStarterTime = t - hands->rhandDownStarterTime < kStarterGestureJoin ? t - kStarterGestureJoin : t;
}

void Control::SwitchGear(int gearDelta) {
  if (!ax) return;
  ax->gearDelta = gearDelta;
  if (auto* hands = dynamic_cast<DriverHands*>(ha.get()); useHands && hands) hands->rhandDownTime = LevelSeconds();
}

void Control::SwitchCamera() {
  if (cam) cam->NeedSwitchView = true;
}

void Control::SwitchLight() {
  if (!ax) return;
  ax->NeedSwitchLight = true;
  ReachForLightSwitch(useHands, ha.get(), LevelSeconds());
}

}  // namespace talvyn
