#pragma once
// The start-light board of a room: five lamp positions on the HUD, each with a lit red lamp over a dark cover
// in the lower row and a lit green lamp over a dark cover in the upper row. On its own the board counts five
// seconds down in red, shows green for five more and goes away; a drag zone takes it over for good and drives
// it from the room clock instead.

#include <array>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "world/level/level_hooks.h"

namespace platform {
class Image;
}

namespace talvyn {

class RaceLights : public platform::Component, public RoomRaceLights, public StartLights {
 public:
  static constexpr const char* kObjectName = "RaceLights";
  static constexpr int kLamps = 5;
  static constexpr double kPhaseLength = 5;  // s of the red countdown, and of the green after it

  enum class RaceLightKind { rlkRed = 0, rlkGreen = 1, rlkOff = 2 };

  // Which of a lamp position's four objects burn for `kind` with `count` red lamps already dark.
  struct LampState {
    bool black_down, light_red, light_green, black_up;
    bool operator==(const LampState&) const = default;
  };
  static LampState Lamp(RaceLightKind kind, int count, int index);

  using Lamps = std::array<platform::Handle<platform::Transform>, kLamps>;
  Lamps lights_black_down;  // dark cover of each lamp of the lower (red) row
  Lamps lights_black_up;    // dark cover of each lamp of the upper (green) row
  Lamps light_red;
  Lamps light_green;

  RaceLightKind mode = RaceLightKind::rlkOff;
  double offtime = 0;    // s, game clock: the green phase ends
  double starttime = 0;  // s, game clock: the red countdown began
  bool dzMode = false;   // a drag zone drives the board; its own timer is off

  // The board waits hidden until the level restarts it in a room.
  void Awake() override { SwitchOff(); }
  void Update() override;

  void ShowLights(RaceLightKind kind, int count);
  // Restarts the board's own timer: red from now, green after five seconds.
  void Activate() override;
  void RestartLights(double start, double off) override;
  // Shows or hides the whole board, keeping each picture's colour.
  void SetActive(bool isActive);
  static void ActivateImage(platform::Image& img, bool activate);

 private:
  // The board's own timer has run out: hidden and no longer updated until it is restarted.
  void SwitchOff();
  void SwitchOn();
};

}  // namespace talvyn
