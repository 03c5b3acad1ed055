/*
 * Feeds the game's Input from SDL: Handle passes events through TranslateSdlEvent, and Poll
 * samples the accelerometer and keeps a phone's text input in step with whether a field has the
 * keyboard. Their results go through Input::Feed, so they are seen at its next BeginFrame. In the
 * other direction, Pulse plays haptics on the controller or vibrator that Devices owns. Input
 * holds bare pointers to this object and its steering device until the destructor clears them, so
 * the Input must outlive it.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include "platform/input/sdl_steering_force.h"
#include "platform/log/log.h"

namespace platform {

namespace {

constexpr float kStandardGravity = 9.80665f;  // m/s² in one g
constexpr float kStickRange = 32767.0f;       // SDL's largest stick reading

// Controller motors and the vibrator take different units for the same impact: heavy is 0xC000 of
// 65535, about 0.75, on one and 0.8 on the other.
struct HapticStrength {
  Uint16 rumble;     // 0..65535
  float vibration;   // 0..1
  Uint32 length_ms;  // ms
};

HapticStrength StrengthOf(HapticImpact impact) {
  switch (impact) {
    case HapticImpact::kLight:
      return {0x3000, 0.2f, 20};
    case HapticImpact::kMedium:
      return {0x7000, 0.5f, 30};
    case HapticImpact::kHeavy:
      return {0xC000, 0.8f, 40};
  }
  return {0, 0, 0};
}

// SDL's window units, top-left origin, to the game's pixels, bottom-left origin.
glm::vec2 ToScreen(float x, float y, const ScreenSize& screen) {
  // Window units and pixels differ on high-density displays: in an 800x600 window with 1600x1200
  // pixels, (100, 50) becomes (200, 1100).
  const glm::vec2 scale = screen.pixels / screen.window;
  return {x * scale.x, screen.pixels.y - y * scale.y};
}

// Fingers come in 0..1 of the window, top-left origin.
glm::vec2 FingerToScreen(float x, float y, const ScreenSize& screen) {
  return {x * screen.pixels.x, screen.pixels.y - y * screen.pixels.y};
}

// SDL numbers the buttons left, middle, right and the game left, right, middle, so subtracting one
// would swap two of them. Other buttons yield nothing.
std::optional<MouseButton> MouseButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::kLeft;
    case SDL_BUTTON_RIGHT:
      return MouseButton::kRight;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::kMiddle;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> MouseButtonEvent(const SDL_MouseButtonEvent& e, const ScreenSize& screen) {
  std::optional<MouseButton> button = MouseButtonOf(e.button);
  // SDL also makes mouse events out of touches. They are dropped because the finger event arrives
  // as well, and Input would count the touch twice through its mouse finger.
  if (!button || e.which == SDL_TOUCH_MOUSEID) return std::nullopt;
  const glm::vec2 at = ToScreen(static_cast<float>(e.x), static_cast<float>(e.y), screen);
  return e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(*button, at) : InputEvent::MouseUp(*button, at);
}

InputEvent FingerEvent(const SDL_TouchFingerEvent& e, const ScreenSize& screen) {
  const glm::vec2 at = FingerToScreen(e.x, e.y, screen);
  const auto id = static_cast<std::int64_t>(e.fingerId);
  if (e.type == SDL_FINGERDOWN) return InputEvent::FingerDown(id, at);
  if (e.type == SDL_FINGERUP) return InputEvent::FingerUp(id, at);
  return InputEvent::FingerMove(id, at);
}

InputEvent ControllerAxisEvent(const SDL_ControllerAxisEvent& e) {
  const auto axis = static_cast<ControllerAxis>(e.axis);
  // A stick's lowest reading, -32768, divides to slightly below -1, hence the clamp.
  float value = std::max(-1.0f, static_cast<float>(e.value) / kStickRange);
  // SDL's sticks read positive downwards; the game's up is positive.
  if (axis == ControllerAxis::kLeftY || axis == ControllerAxis::kRightY) value = -value;
  return InputEvent::Axis(axis, value);
}

}  // namespace

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenSize& screen) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats of a held key would count as fresh presses in anyKeyDown and keysForField.
      if (event.key.repeat) return std::nullopt;
      std::string name = SDL_GetKeyName(event.key.keysym.sym);
      // SDL gives an empty name for keys it cannot name, and Input treats an empty name as no key.
      if (name.empty()) return std::nullopt;
      return event.type == SDL_KEYDOWN ? InputEvent::KeyDown(std::move(name)) : InputEvent::KeyUp(std::move(name));
    }
    case SDL_TEXTINPUT:
      return InputEvent::Text(event.text.text);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent::MouseMove(
          ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), screen));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return MouseButtonEvent(event.button, screen);
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FingerEvent(event.tfinger, screen);
    case SDL_CONTROLLERAXISMOTION:
      if (event.caxis.axis >= static_cast<int>(ControllerAxis::kCount)) return std::nullopt;
      return ControllerAxisEvent(event.caxis);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // SDL knows buttons beyond the game's fifteen, such as paddles; they are dropped before the
      // cast.
      if (event.cbutton.button >= static_cast<int>(ControllerButton::kCount)) return std::nullopt;
      const auto button = static_cast<ControllerButton>(event.cbutton.button);
      return event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::ButtonDown(button) : InputEvent::ButtonUp(button);
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent::ReleaseAll();
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// --- Devices ---

struct SdlInput::Devices {
  static constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC | SDL_INIT_SENSOR;

  bool started = false;
  SDL_GameController* controller = nullptr;
  SDL_JoystickID controller_id = -1;
  SDL_Haptic* vibrator = nullptr;  // a phone's, where there is no controller
  SDL_Sensor* accelerometer = nullptr;

  Devices() {
    // Failure is not fatal: the device pointers stay null, and started keeps the destructor from
    // quitting subsystems that never came up.
    started = SDL_InitSubSystem(kSubsystems) == 0;
    if (!started) {
      log::Info("no controllers, haptics or sensors: {}", SDL_GetError());
      return;
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
        accelerometer = SDL_SensorOpen(i);
        break;
      }
    }
    if (SDL_NumHaptics() > 0) {
      vibrator = SDL_HapticOpen(0);
      // SDL_HapticRumblePlay needs this initialisation first. A device that cannot rumble is
      // closed again, so a non-null vibrator is one that Pulse can play on.
      if (vibrator && SDL_HapticRumbleInit(vibrator) != 0) CloseVibrator();
    }
  }
  ~Devices() {
    CloseController();
    CloseVibrator();
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (started) SDL_QuitSubSystem(kSubsystems);
  }

  void OpenController(int device_index) {
    if (controller) return;  // the first one plugged in drives
    controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    // The added event carries a device index but later events carry an instance id, so the id is
    // kept for Handle to compare with.
    controller_id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    log::Info("game controller: {}", SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "?");
  }
  void CloseController() {
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    // -1 matches no instance id, so with no controller open Handle drops axis and button events.
    controller_id = -1;
  }
  void CloseVibrator() {
    if (vibrator) SDL_HapticClose(vibrator);
    vibrator = nullptr;
  }
};

SdlInput::SdlInput(Input& input)
    : input_(input), devices_(std::make_unique<Devices>()), steering_force_(MakeSdlSteeringForce()) {
  input_.SetHapticDevice(this);
  input_.SetSteeringForceDevice(steering_force_.get());
}

SdlInput::~SdlInput() {
  input_.SetSteeringForceDevice(nullptr);
  input_.SetHapticDevice(nullptr);
  steering_force_.reset();  // before SDL's haptic part stops with the devices
}

void SdlInput::Handle(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) devices_->OpenController(event.cdevice.which);
  if (event.type == SDL_CONTROLLERDEVICEREMOVED && event.cdevice.which == devices_->controller_id) {
    devices_->CloseController();
    // The closed controller sends nothing more, so Input must be told to bring its sticks and
    // buttons to rest. Removing a controller that is not the driving one does not get here.
    input_.Feed({.type = InputEvent::Type::kControllerRemoved});
    return;
  }
  // Only the controller that drives is heard.
  const bool other_controller =
      (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.which != devices_->controller_id) ||
      ((event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) &&
       event.cbutton.which != devices_->controller_id);
  if (other_controller) return;
  if (std::optional<InputEvent> translated = TranslateSdlEvent(event, screen_)) input_.Feed(std::move(*translated));
}

void SdlInput::Poll() {
  // Desktops always take text; a phone's keyboard covers the screen, so it comes only when asked for.
  if (SDL_HasScreenKeyboardSupport() && input_.keyboardTaken() != static_cast<bool>(SDL_IsTextInputActive())) {
    // Reached only when the wanted and actual states differ, so SDL is not asked again on each
    // poll.
    input_.keyboardTaken() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (!devices_->accelerometer) return;
  float reading[3] = {0, 0, 0};  // m/s², the device's axes, gravity pushing back
  if (SDL_SensorGetData(devices_->accelerometer, reading, 3) != 0) return;
  // The game's tilt is in g along the screen's axes, with gravity pulling (lying face up reads z = -1).
  glm::vec3 g = -glm::vec3(reading[0], reading[1], reading[2]) / kStandardGravity;
  // The sensor's axes stay fixed to the device, so the vector is turned with the display: in
  // landscape a reading of (9.80665, 0, 0) becomes (-1, 0, 0) and then (0, -1, 0), down the
  // screen.
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE:
      g = {-g.y, g.x, g.z};
      break;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
      g = {g.y, -g.x, g.z};
      break;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED:
      g = {-g.x, -g.y, g.z};
      break;
    default:
      break;
  }
  input_.Feed(InputEvent::Acceleration(g));
}

void SdlInput::Pulse(HapticImpact impact) {
  const HapticStrength strength = StrengthOf(impact);
  if (devices_->controller &&
      SDL_GameControllerRumble(devices_->controller, strength.rumble, strength.rumble, strength.length_ms) == 0) {
    // When SDL refuses the rumble, as for a controller without motors, the pulse falls through to
    // the vibrator; it never plays on both.
    return;
  }
  if (devices_->vibrator) SDL_HapticRumblePlay(devices_->vibrator, strength.vibration, strength.length_ms);
}

}  // namespace platform
