/*
 * Drives the alpha of a black image from the level clock. Update either clears the screen and
 * turns the fader off, or darkens it and passes to FinishFadeOut, which quits or loads the scene
 * that FadeOut stored.
 */
#include "core/ui/fader_ui.h"

#include "core/ui/car_stand.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {
constexpr glm::vec3 kGravity{0, -9.8f, 0};  // m/s²
constexpr const char* kGarageObject = "garage";
}  // namespace

void FaderUI::Awake() {
  platform::RectTransform& rect = platform::RectTransform::Of(object());
  // Anchors at opposite corners with no size delta stretch the image over its whole parent.
  rect.SetAnchors(glm::vec2(0), glm::vec2(1));
  rect.SetSizeDelta(glm::vec2(0));
  rect.SetAnchoredPosition(glm::vec2(0));
}

void FaderUI::Start() {
  object().SetName(kObjectName);
  fade_time = kFadeSeconds;
  fade_image = GetComponent<platform::Image>();
}

float FaderUI::SecondsFading() const { return static_cast<float>(world().time().timeSinceLevelLoad) - fade_start_time; }

void FaderUI::Update() {
  if (mode == UIFaderMode::fmOff) return;
  const float passed = SecondsFading();
  // With 0.2 s to fade, 0.05 s gives 0.75 fading in and 0.25 fading out.
  const float alpha = mode == UIFaderMode::fmFadeIn ? 1 - passed / fade_time : passed / fade_time;
  if (fade_image) fade_image->color = platform::Color{0, 0, 0, alpha};
  if (passed <= fade_time) return;
  if (mode == UIFaderMode::fmFadeIn) {
    mode = UIFaderMode::fmOff;
    // The clear image is switched off here, which is why FadeOut has to enable it again.
    if (fade_image) fade_image->SetEnabled(false);
  } else {
    FinishFadeOut();
  }
}

void FaderUI::FinishFadeOut() {
  mode = UIFaderMode::fmOff;
  if (sceneName == kQuitScene) {
    world().device().Quit();
  } else {
    world().LoadScene(sceneName);
  }
  world().physics().SetGravity(kGravity);
}

void FaderUI::FadeOut(const std::string& scene) {
  if (auto* stand = world().Find<CarStand>(kGarageObject)) stand->DestroyPlayerCar();
  // A repeated call keeps the running clock but still replaces the target scene.
  if (!start_faded) fade_start_time = static_cast<float>(world().time().timeSinceLevelLoad);
  start_faded = true;
  sceneName = scene;
  mode = UIFaderMode::fmFadeOut;
  if (fade_image) fade_image->SetEnabled(true);
  world().physics().SetGravity(kGravity);
}

}  // namespace talvyn
