#pragma once
// The full-screen black fader of a scene: it fades in when the scene loads, and a fade-out ends in loading
// another scene (or quitting). Other components find it on the object "Fader".

#include <string>

#include "platform/scene/component.h"

namespace platform {
class Image;
}

namespace talvyn {

class FaderUI : public platform::Component {
 public:
  enum class UIFaderMode { fmFadeIn = 0, fmFadeOut = 1, fmOff = 2 };
  static constexpr const char* kObjectName = "Fader";
  static constexpr const char* kQuitScene = "Quit";

  UIFaderMode mode = UIFaderMode::fmFadeIn;
  float fade_time = kFadeSeconds;  // s
  float fade_start_time = 0;       // s, level clock
  platform::Image* fade_image = nullptr;
  std::string sceneName;
  bool start_faded = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Fades to black and then loads `scene` ("Quit" quits). A second call while fading keeps the first start.
  void FadeOut(const std::string& scene);

 private:
  static constexpr float kFadeSeconds = 0.2f;  // s

  float SecondsFading() const;
  void FinishFadeOut();
};

}  // namespace talvyn
