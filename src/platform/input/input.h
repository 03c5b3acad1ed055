#pragma once
// The world's input: keys by SDL's names, the mouse, fingers, tilt, a game controller and the named axes and
// buttons. Events are fed at any time and take effect at the start of the next frame, so that everything in a
// frame sees the same state: "down" and "up" are true for the one frame in which the change is seen.

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/input/haptics.h"
#include "platform/input/input_axis.h"
#include "platform/input/input_event.h"
#include "platform/input/steering_force.h"
#include "platform/input/touch.h"
#include "platform/input/touch_tracker.h"

namespace platform {

class Input {
 public:
  // Starts with the desktop's axes and buttons.
  Input();

  void Feed(InputEvent event);
  // The world calls this at the start of each frame with the frame's unscaled length.
  void BeginFrame(float dt);

  // --- Keys, by SDL's names in any case ("W", "w", "Space", "Up", "Left Shift") ---
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  bool anyKeyDown() const { return any_key_down_; }
  // What was typed this frame, UTF-8.
  const std::string& inputString() const { return typed_; }
  // While an input field has the keyboard, keys do not reach the game (typed text still does); taking it
  // releases the keys that are held, from the next frame.
  void SetKeyboardTaken(bool taken);
  bool keyboardTaken() const { return keyboard_taken_; }
  // The keys pressed this frame while the keyboard was taken, by name, for the field that holds it.
  const std::vector<std::string>& keysForField() const { return keys_for_field_; }

  // --- Named axes and buttons ---
  // -1..1: keys eased in and out, controller inputs as they are. An unknown name reads 0, with one error logged.
  float GetAxis(std::string_view name) const;
  // The same without easing: keys give -1, 0 or 1.
  float GetAxisRaw(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // Adds the axis, or replaces the one of the same name.
  void SetAxis(InputAxis axis);

  // --- Mouse ---
  glm::vec2 mousePosition() const { return mouse_position_; }  // pixels from the bottom left
  glm::vec2 mouseDelta() const { return mouse_delta_; }        // pixels moved this frame
  glm::vec2 mouseScrollDelta() const { return wheel_delta_; }  // notches this frame
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // The left button held down is also a finger (on by default, as on the desktop).
  void SetMouseIsFinger(bool on) { mouse_is_finger_ = on; }

  // --- Fingers ---
  std::span<const Touch> touches() const { return tracker_.touches(); }
  int touchCount() const { return static_cast<int>(tracker_.touches().size()); }
  const Touch& GetTouch(int index) const { return tracker_.touches()[static_cast<std::size_t>(index)]; }

  // --- Tilt: the device's acceleration in g; lying face up reads (0, 0, -1) ---
  glm::vec3 acceleration() const { return acceleration_; }
  // On the desktop, where nothing measures it.
  void SetAcceleration(glm::vec3 g) { acceleration_ = g; }

  // --- Controller ---
  float controllerAxis(ControllerAxis axis) const { return controller_axes_[static_cast<std::size_t>(axis)]; }
  bool controllerButton(ControllerButton button) const;

  // --- Haptics ---
  // Buzzes the device when there is one; otherwise does nothing.
  void HapticPulse(HapticImpact impact = HapticImpact::kLight);
  // The window's device, for as long as it lives; null: none.
  void SetHapticDevice(HapticDevice* device) { haptics_ = device; }
  // A steering wheel with force feedback, lent by the window for as long as it lives; null: none.
  SteeringForceDevice* steeringForce() const { return steering_force_; }
  void SetSteeringForceDevice(SteeringForceDevice* device) { steering_force_ = device; }

 private:
  struct Flags {
    bool held = false, down = false, up = false;
    void Press() {
      if (!held) down = true;
      held = true;
    }
    void Release() {
      if (held) up = true;
      held = false;
    }
    void NewFrame() { down = up = false; }
  };
  struct AxisState {
    InputAxis axis;
    float smoothed = 0;  // the keys' eased value
    Flags button;
  };

  void Apply(const InputEvent& event);
  void ApplyMouse(const InputEvent& event);
  void ReleaseEverything();
  void UpdateAxes(float dt);
  float KeyRaw(const InputAxis& axis) const;
  float AnalogueValue(const InputAxis& axis) const;
  bool ButtonHeld(const InputAxis& axis) const;
  const AxisState* FindAxis(std::string_view name) const;
  const Flags* FindKey(std::string_view name) const;

  std::vector<InputEvent> queued_;
  std::unordered_map<std::string, Flags> keys_;  // by lower-case name
  bool any_key_down_ = false;
  bool keyboard_taken_ = false;
  bool release_keys_ = false;  // at the next frame
  std::string typed_;
  std::vector<std::string> keys_for_field_;

  std::unordered_map<std::string, AxisState> axes_;
  mutable std::unordered_set<std::string> unknown_reported_;

  glm::vec2 mouse_position_{0}, mouse_delta_{0}, wheel_delta_{0};
  std::array<Flags, static_cast<std::size_t>(MouseButton::kCount)> mouse_buttons_{};
  bool mouse_is_finger_ = true;
  bool mouse_seen_ = false;

  TouchTracker tracker_;
  glm::vec3 acceleration_{0, 0, -1};
  std::array<float, static_cast<std::size_t>(ControllerAxis::kCount)> controller_axes_{};
  std::array<Flags, static_cast<std::size_t>(ControllerButton::kCount)> controller_buttons_{};
  HapticDevice* haptics_ = nullptr;
  SteeringForceDevice* steering_force_ = nullptr;
};

}  // namespace platform
