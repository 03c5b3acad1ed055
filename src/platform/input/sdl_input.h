#pragma once
// Turns the window's SDL events into input events, opens game controllers as they are plugged in, reads the
// accelerometer where there is one, and lends the input service a rumble or vibrator for its haptic pulses
// and a force-feedback wheel's push. The window owns one for the lifetime of its input service.

#include <glm/glm.hpp>

#include <memory>
#include <optional>

#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace platform {

// Where events land: the window's size in SDL's units and in pixels (they differ on dense displays).
struct ScreenSize {
  glm::vec2 window{1};
  glm::vec2 pixels{1};
};

// The game's event for an SDL event, or none for events that are not input. Mouse events that SDL makes up
// from fingers are dropped: the fingers arrive themselves.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenSize& screen);

class SdlInput : public HapticDevice {
 public:
  // Starts SDL's controller, haptic and sensor parts (the window has started video) and lends itself to `input`.
  explicit SdlInput(Input& input);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetScreenSize(const ScreenSize& screen) { screen_ = screen; }
  // Feeds the event to the input service; also follows controllers coming and going.
  void Handle(const SDL_Event& event);
  // Once per frame: reads the accelerometer, when the device has one, and shows the on-screen keyboard while
  // an input field has the keyboard, where the device has one.
  void Poll();

  void Pulse(HapticImpact impact) override;

 private:
  struct Devices;

  Input& input_;
  ScreenSize screen_;
  std::unique_ptr<Devices> devices_;
  std::unique_ptr<SteeringForceDevice> steering_force_;
};

}  // namespace platform
