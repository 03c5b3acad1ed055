/*
 * Turns queued events into the state of one frame. Feed only stores; BeginFrame clears the last
 * frame's edges and deltas, applies the queue in order and then recomputes the named axes, which
 * read the key and controller flags and so must come last. Held flags, stick readings, the pointer
 * position and tilt persist between frames, while edges, typed text and deltas last for one. The
 * getters combine this state without changing it.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/input/desktop_axes.h"
#include "platform/log/log.h"

namespace platform {

namespace {

// The finger that the left mouse button stands for; no touch screen uses this id.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

// Keys are stored and looked up through this, so "Left Shift" and "left shift" share one entry.
// The lambda takes unsigned char because tolower is undefined for negative values.
std::string Lower(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// Whichever of two readings is further from rest.
float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

template <class Array>
auto* At(Array& array, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < array.size() ? &array[static_cast<std::size_t>(index)]
                                                                      : nullptr;
}

}  // namespace

Input::Input() {
  for (InputAxis& axis : DesktopAxes()) SetAxis(std::move(axis));
}

void Input::Feed(InputEvent event) { queued_.push_back(std::move(event)); }

void Input::BeginFrame(float dt) {
  // Edges are cleared before anything below presses or releases, otherwise this frame's down and
  // up would be wiped before a reader saw them.
  for (auto& [name, flags] : keys_) flags.NewFrame();
  for (Flags& flags : mouse_buttons_) flags.NewFrame();
  for (Flags& flags : controller_buttons_) flags.NewFrame();
  any_key_down_ = false;
  typed_.clear();
  keys_for_field_.clear();
  mouse_delta_ = wheel_delta_ = glm::vec2(0);
  tracker_.BeginFrame();
  // Keys held when a field took the keyboard get their up here. This runs ahead of the queue, so
  // their real key-up events find them already released and add no second edge.
  if (std::exchange(release_keys_, false)) {
    for (auto& [name, flags] : keys_) flags.Release();
  }

  // A press and a release fed between two frames both count: held ends false while down and up are
  // both true, so a quick tap is not lost.
  for (const InputEvent& event : std::exchange(queued_, {})) Apply(event);
  UpdateAxes(dt);
}

void Input::Apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  switch (event.type) {
    case Type::kKeyDown:
      // Only presses are diverted. Key-ups still reach the flags, where releasing a key that is
      // not held does nothing.
      if (keyboard_taken_) {
        keys_for_field_.push_back(event.text);
        break;
      }
      keys_[Lower(event.text)].Press();
      any_key_down_ = true;
      break;
    case Type::kKeyUp:
      keys_[Lower(event.text)].Release();
      break;
    case Type::kText:
      typed_ += event.text;
      break;
    case Type::kMouseMove:
    case Type::kMouseButtonDown:
    case Type::kMouseButtonUp:
    case Type::kMouseWheel:
      ApplyMouse(event);
      break;
    case Type::kFingerDown:
      tracker_.Down(event.finger, event.position);
      break;
    case Type::kFingerMove:
      tracker_.Move(event.finger, event.position);
      break;
    case Type::kFingerUp:
      tracker_.Up(event.finger, event.position);
      break;
    case Type::kFingerCancel:
      tracker_.Up(event.finger, event.position, TouchPhase::kCanceled);
      break;
    case Type::kControllerAxis:
      if (float* value = At(controller_axes_, static_cast<int>(event.axis))) *value = event.value;
      break;
    case Type::kControllerButtonDown:
      if (Flags* flags = At(controller_buttons_, event.button)) flags->Press();
      break;
    case Type::kControllerButtonUp:
      if (Flags* flags = At(controller_buttons_, event.button)) flags->Release();
      break;
    case Type::kControllerRemoved:
      // Readings stay until an event changes them, so without this a stick last seen at 0.8 would
      // keep steering.
      controller_axes_.fill(0);
      for (Flags& flags : controller_buttons_) flags.Release();
      break;
    case Type::kAcceleration:
      acceleration_ = event.acceleration;
      break;
    case Type::kReleaseAll:
      ReleaseEverything();
      break;
  }
}

void Input::ApplyMouse(const InputEvent& event) {
  using Type = InputEvent::Type;
  if (event.type == Type::kMouseWheel) {
    wheel_delta_ += event.wheel;
    return;
  }
  // The first position tells where the pointer is, not how far it moved.
  if (std::exchange(mouse_seen_, true)) mouse_delta_ += event.position - mouse_position_;
  // Updated after the delta, which needs the old position: moves from x 100 to 110 and then 125
  // within one frame add up to 25.
  mouse_position_ = event.position;
  const bool left = event.button == static_cast<int>(MouseButton::kLeft);
  if (event.type == Type::kMouseButtonDown) {
    if (Flags* flags = At(mouse_buttons_, event.button)) flags->Press();
    if (left && mouse_is_finger_) tracker_.Down(kMouseFinger, event.position);
  } else if (event.type == Type::kMouseButtonUp) {
    if (Flags* flags = At(mouse_buttons_, event.button)) flags->Release();
    // Sent even when mouse_is_finger_ is off, so that a touch begun before it was switched off
    // still gets its end.
    if (left) tracker_.Up(kMouseFinger, event.position);
  } else {
    tracker_.Move(kMouseFinger, event.position);
  }
}

void Input::ReleaseEverything() {
  for (auto& [name, flags] : keys_) flags.Release();
  for (Flags& flags : mouse_buttons_) flags.Release();
  for (Flags& flags : controller_buttons_) flags.Release();
  controller_axes_.fill(0);
  tracker_.CancelAll();
}

// --- Keys ---

void Input::SetKeyboardTaken(bool taken) {
  // Only the change from free to taken asks for a release. The flags wait for BeginFrame, so
  // readers in the current frame keep seeing one state.
  if (taken && !keyboard_taken_) release_keys_ = true;
  keyboard_taken_ = taken;
}

const Input::Flags* Input::FindKey(std::string_view name) const {
  if (name.empty()) return nullptr;
  auto found = keys_.find(Lower(name));
  return found == keys_.end() ? nullptr : &found->second;
}

bool Input::GetKey(std::string_view name) const {
  const Flags* flags = FindKey(name);
  return flags && flags->held;
}
bool Input::GetKeyDown(std::string_view name) const {
  const Flags* flags = FindKey(name);
  return flags && flags->down;
}
bool Input::GetKeyUp(std::string_view name) const {
  const Flags* flags = FindKey(name);
  return flags && flags->up;
}

// --- Axes and buttons ---

void Input::SetAxis(InputAxis axis) {
  // The name is copied first because the right side of the assignment is evaluated before the map
  // index and moves the axis away. Assigning a whole new state also resets the eased value and
  // button flags of a replaced axis.
  std::string name = axis.name;
  axes_[std::move(name)] = {.axis = std::move(axis)};
}

void Input::UpdateAxes(float dt) {
  for (auto& [name, state] : axes_) {
    const InputAxis& axis = state.axis;
    // Eased here once a frame and not in the getters, so reading an axis several times does not
    // speed it up.
    state.smoothed = SmoothKeyAxis(state.smoothed, KeyRaw(axis), dt, axis);

    const Flags* key = FindKey(axis.positiveKey);
    const Flags* pad =
        axis.controllerButton ? At(controller_buttons_, static_cast<int>(*axis.controllerButton)) : nullptr;
    state.button.held = (key && key->held) || (pad && pad->held);
    state.button.down = (key && key->down) || (pad && pad->down);
    state.button.up = (key && key->up) || (pad && pad->up);
  }
}

float Input::KeyRaw(const InputAxis& axis) const {
  return (GetKey(axis.positiveKey) ? 1.0f : 0.0f) - (GetKey(axis.negativeKey) ? 1.0f : 0.0f);
}

// The controller's and the mouse's part, which is never eased.
float Input::AnalogueValue(const InputAxis& axis) const {
  float value = 0;
  if (axis.controllerAxis) {
    // Readings past the dead zone are not rescaled: with dead at 0.19 and a scale of 1, 0.15 gives
    // 0 but 0.2 gives 0.2.
    const float reading = controllerAxis(*axis.controllerAxis);
    if (std::abs(reading) >= axis.dead) value = reading * axis.controllerScale;
  }
  if (axis.controllerButton && controllerButton(*axis.controllerButton)) value = Stronger(value, 1);
  switch (axis.mouse) {
    case MouseAxis::kNone:
      break;
    case MouseAxis::kX:
      // Not clamped to 1: at 0.1 per pixel, 30 pixels in a frame read 3.
      value = Stronger(value, mouse_delta_.x * axis.sensitivity);
      break;
    case MouseAxis::kY:
      value = Stronger(value, mouse_delta_.y * axis.sensitivity);
      break;
    case MouseAxis::kWheel:
      value = Stronger(value, wheel_delta_.y * axis.sensitivity);
      break;
  }
  return value;
}

const Input::AxisState* Input::FindAxis(std::string_view name) const {
  // Axis names must match in case, unlike key names.
  auto found = axes_.find(std::string(name));
  if (found != axes_.end()) return &found->second;
  // insert tells whether the name is new, which keeps the log to one error per name even when it
  // is read every frame.
  if (unknown_reported_.insert(std::string(name)).second) log::Error("no input axis or button named \"{}\"", name);
  return nullptr;
}

float Input::GetAxis(std::string_view name) const {
  const AxisState* state = FindAxis(name);
  // The two parts are never added: a stick at 0.5 beats keys eased to 0.3, and equal strengths
  // keep the key value.
  return state ? Stronger(state->smoothed, AnalogueValue(state->axis)) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) const {
  const AxisState* state = FindAxis(name);
  return state ? Stronger(KeyRaw(state->axis), AnalogueValue(state->axis)) : 0.0f;
}

bool Input::GetButton(std::string_view name) const {
  const AxisState* state = FindAxis(name);
  return state && state->button.held;
}
bool Input::GetButtonDown(std::string_view name) const {
  const AxisState* state = FindAxis(name);
  return state && state->button.down;
}
bool Input::GetButtonUp(std::string_view name) const {
  const AxisState* state = FindAxis(name);
  return state && state->button.up;
}

// --- Mouse, controller, haptics ---

bool Input::GetMouseButton(int button) const {
  const Flags* flags = At(mouse_buttons_, button);
  return flags && flags->held;
}
bool Input::GetMouseButtonDown(int button) const {
  const Flags* flags = At(mouse_buttons_, button);
  return flags && flags->down;
}
bool Input::GetMouseButtonUp(int button) const {
  const Flags* flags = At(mouse_buttons_, button);
  return flags && flags->up;
}

bool Input::controllerButton(ControllerButton button) const {
  const Flags* flags = At(controller_buttons_, static_cast<int>(button));
  return flags && flags->held;
}

void Input::HapticPulse(HapticImpact impact) {
  if (haptics_) haptics_->Pulse(impact);
}

}  // namespace platform
