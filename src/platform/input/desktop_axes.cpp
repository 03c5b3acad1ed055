#include "platform/input/desktop_axes.h"

namespace platform {

namespace {

constexpr float kMouseSensitivity = 0.1f;  // units per pixel moved
constexpr float kWheelSensitivity = 0.1f;  // units per notch

InputAxis Keys(const char* name, const char* positive, const char* negative = "") {
  return {.name = name, .positiveKey = positive, .negativeKey = negative};
}

InputAxis Button(const char* name, const char* key, std::optional<ControllerButton> button = std::nullopt) {
  return {.name = name, .positiveKey = key, .controllerButton = button};
}

}  // namespace

std::vector<InputAxis> DesktopAxes() {
  using Axis = ControllerAxis;
  using Pad = ControllerButton;
  std::vector<InputAxis> axes;

  // Driving: W and S are the pedals, A and D steer, space is the handbrake; on a controller the triggers are the
  // pedals and the left stick steers.
  InputAxis throttle = Keys("Throttle", "W");
  throttle.controllerAxis = Axis::kRightTrigger;
  InputAxis brake = Keys("Brake", "S");
  brake.controllerAxis = Axis::kLeftTrigger;
  InputAxis horizontal = Keys("Horizontal", "D", "A");
  horizontal.controllerAxis = Axis::kLeftX;
  InputAxis handbrake = Keys("Handbrake", "Space");
  handbrake.controllerButton = Pad::kB;
  InputAxis vertical = Keys("Vertical", "W", "S");
  vertical.controllerAxis = Axis::kLeftY;
  axes.insert(axes.end(), {throttle, brake, horizontal, handbrake, vertical});

  // A clutch pedal needs a wheel set; a game controller has none.
  axes.push_back({.name = "Clutch"});
  axes.push_back(Button("ShiftUp", "Up", Pad::kRightShoulder));
  axes.push_back(Button("ShiftDown", "Down", Pad::kLeftShoulder));
  axes.push_back(Button("StartEngine", "E", Pad::kY));
  // The H-shifter's gates; bound only where a shifter is set up.
  for (const char* gear : {"reverse", "neutral", "first", "second", "third", "fourth", "fifth", "sixth"}) {
    axes.push_back({.name = gear});
  }

  axes.push_back({.name = "Mouse X", .mouse = MouseAxis::kX, .sensitivity = kMouseSensitivity});
  axes.push_back({.name = "Mouse Y", .mouse = MouseAxis::kY, .sensitivity = kMouseSensitivity});
  axes.push_back({.name = "Mouse ScrollWheel", .mouse = MouseAxis::kWheel, .sensitivity = kWheelSensitivity});
  return axes;
}

}  // namespace platform
