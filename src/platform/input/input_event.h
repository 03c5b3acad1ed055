#pragma once
// What the window (or a script driving the game) tells the input service: one plain record per happening,
// already in the game's screen space. Only the SDL translator knows the library's own events.

#include <glm/glm.hpp>

#include <cstdint>
#include <string>

namespace platform {

// The game controller's analogue inputs, in the library's order. Sticks read -1..1 with up and right positive;
// triggers 0..1.
enum class ControllerAxis { kLeftX, kLeftY, kRightX, kRightY, kLeftTrigger, kRightTrigger, kCount };

// The game controller's buttons, in the library's order.
enum class ControllerButton {
  kA,
  kB,
  kX,
  kY,
  kBack,
  kGuide,
  kStart,
  kLeftStick,
  kRightStick,
  kLeftShoulder,
  kRightShoulder,
  kDpadUp,
  kDpadDown,
  kDpadLeft,
  kDpadRight,
  kCount
};

enum class MouseButton { kLeft, kRight, kMiddle, kCount };

struct InputEvent {
  enum class Type {
    kKeyDown,
    kKeyUp,
    kText,  // typed characters, for input fields
    kMouseMove,
    kMouseButtonDown,
    kMouseButtonUp,
    kMouseWheel,
    kFingerDown,
    kFingerMove,
    kFingerUp,
    kFingerCancel,
    kControllerAxis,
    kControllerButtonDown,
    kControllerButtonUp,
    kControllerRemoved,  // every controller input returns to rest
    kAcceleration,
    kReleaseAll,  // the window lost focus: nothing stays held
  };

  Type type = Type::kKeyDown;
  std::string text;         // keys: the key's name as SDL spells it ("W", "Space", "Up"); text: UTF-8
  glm::vec2 position{0};    // pixels from the bottom left of the screen (mouse, fingers)
  glm::vec2 wheel{0};       // notches; y positive away from the player
  std::int64_t finger = 0;  // the device's own finger id, any value; the service numbers fingers itself
  int button = 0;           // a MouseButton or a ControllerButton
  ControllerAxis axis = ControllerAxis::kLeftX;
  float value = 0;            // the controller axis' new value
  glm::vec3 acceleration{0};  // g; a device lying face up reads (0, 0, -1)

  static InputEvent KeyDown(std::string name) { return {.type = Type::kKeyDown, .text = std::move(name)}; }
  static InputEvent KeyUp(std::string name) { return {.type = Type::kKeyUp, .text = std::move(name)}; }
  static InputEvent Text(std::string utf8) { return {.type = Type::kText, .text = std::move(utf8)}; }
  static InputEvent MouseMove(glm::vec2 at) { return {.type = Type::kMouseMove, .position = at}; }
  static InputEvent MouseDown(MouseButton b, glm::vec2 at) {
    return {.type = Type::kMouseButtonDown, .position = at, .button = static_cast<int>(b)};
  }
  static InputEvent MouseUp(MouseButton b, glm::vec2 at) {
    return {.type = Type::kMouseButtonUp, .position = at, .button = static_cast<int>(b)};
  }
  static InputEvent Wheel(glm::vec2 notches) { return {.type = Type::kMouseWheel, .wheel = notches}; }
  static InputEvent FingerDown(std::int64_t id, glm::vec2 at) {
    return {.type = Type::kFingerDown, .position = at, .finger = id};
  }
  static InputEvent FingerMove(std::int64_t id, glm::vec2 at) {
    return {.type = Type::kFingerMove, .position = at, .finger = id};
  }
  static InputEvent FingerUp(std::int64_t id, glm::vec2 at) {
    return {.type = Type::kFingerUp, .position = at, .finger = id};
  }
  static InputEvent FingerCancel(std::int64_t id) { return {.type = Type::kFingerCancel, .finger = id}; }
  static InputEvent Axis(ControllerAxis a, float v) { return {.type = Type::kControllerAxis, .axis = a, .value = v}; }
  static InputEvent ButtonDown(ControllerButton b) {
    return {.type = Type::kControllerButtonDown, .button = static_cast<int>(b)};
  }
  static InputEvent ButtonUp(ControllerButton b) {
    return {.type = Type::kControllerButtonUp, .button = static_cast<int>(b)};
  }
  static InputEvent Acceleration(glm::vec3 g) { return {.type = Type::kAcceleration, .acceleration = g}; }
  static InputEvent ReleaseAll() { return {.type = Type::kReleaseAll}; }
};

}  // namespace platform
