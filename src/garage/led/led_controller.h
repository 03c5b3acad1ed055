#pragma once
// The LED controller part ("neon2" under the car's "Upgradable"): while fitted it runs one of the car's colour
// programs on every neon paint of the car. A program is a loop of colours, each fading into the next over its
// own time. The chosen program is stored per car; other players' copies run the program they are sent.

#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class Paint;

// One step of a program: the colour shown as the step begins, and how long it takes to fade into the next.
struct LEDColor {
  platform::Color color{1, 1, 1, 1};
  float interval = 1;  // s
};

// One program, as the car template sets it.
struct LEDMode {
  std::string cap_eng, cap_ru;
  std::vector<LEDColor> led_colors;  // at least one
};

class LEDController : public platform::Component {
 public:
  static constexpr const char* kPartName = "neon2";

  void Update() override;

  void Activate();
  void Deactivate();
  // The next program, stored for the car; returns its caption in the player's language.
  std::string SetNextMode();
  // Another player's copy switched programs; nothing is stored.
  void UpdateModeRemotely(int newmode);

  void SetColors();
  void UpdatePaints();
  void SetLEDModeToGarage();

  // The colour of a program at `elapsed` seconds into step `step`: the step's colour fading into the next
  // step's (the last fades into the first).
  static platform::Color Blend(const LEDMode& program, int step, float elapsed);

  std::vector<LEDMode> modes;  // from the template
  int mode = 0;
  bool active = false;
  int max_colors = 0;
  float last_color_time = 0;      // s since start: the current step began
  float time_from_lastcolor = 0;  // s
  int last_color_index = 0;
  platform::Color lastColor{0, 0, 0, 1}, frontColor{0, 0, 0, 1}, curColor{0, 0, 0, 1};
  int front_index = 0;
  std::vector<platform::Handle<Paint>> paints;
  bool online = false;
  bool netshadow = false;

 private:
  float Now() const;
  std::string StoredKey() const;
  int StoredMode() const;
  // A program index the car does not have (stored by an older car, sent by a peer, or written directly) runs
  // the first program.
  void KeepModeInRange();
  void RestartProgram();
  const LEDMode* Program() const;
  static int NextStep(const LEDMode& program, int step);
};

// The garage's caption of the LED program: white for three seconds, then fading out over one.
class LEDControllerModeLabel : public platform::Component {
 public:
  static constexpr float kShownFor = 3;  // s, fully opaque
  static constexpr float kFadeFor = 1;   // s, fading out after that

  void Update() override;
  void ShowText(const std::string& text);
  static float Alpha(float elapsed);

  float show_time = 0;  // s, game clock of the last caption
};

}  // namespace talvyn
