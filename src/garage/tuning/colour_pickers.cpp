/*
 * Passes the user's input on the paint page to KorTuning. The pictures turn a press or drag into
 * fractions, write them into its `color` and call SetAndSaveCarColor, while the sliders listen
 * from Start and forward their value to the setter that `val` or `head` selects. The pictures look
 * the component up by name; the sliders do nothing until their handle is set.
 */
#include "garage/tuning/colour_pickers.h"

#include <algorithm>

#include "garage/tuning/kor_tuning.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/widgets/slider.h"

namespace talvyn {

namespace {

constexpr const char* kTuningObject = "Tuning";

// Binds a slider's changes to `check` of the component, for as long as the component lives.
template <class T>
void Listen(T& component) {
  if (!component.s) return;
  // The listener captures a handle, so a slider that outlives the component calls nothing.
  component.s->onValueChanged.AddListener([self = platform::Handle<T>(component)](float) {
    if (T* alive = self.get()) alive->ValueChangeCheck();
  });
}

}  // namespace

bool GetPositionOnImage01(const platform::Image& image, glm::vec2 screen_point, glm::vec2& position) {
  return image.ScreenPointToPicture01(screen_point, position);
}

void PaintPickerImage::Awake() { tuning(); }

KorTuning* PaintPickerImage::tuning() {
  // Retried on each call while empty, so a tuning object that appears after Awake is still found.
  if (!t) {
    if (auto* found = world().Find<KorTuning>(kTuningObject)) t = *found;
  }
  return t.get();
}

void HSBImageEventHandler::Pick(glm::vec2 screen_point) {
  KorTuning* paint = tuning();
  if (!paint) return;
  glm::vec2 at{0};
  if (paint->HSBImage) GetPositionOnImage01(*paint->HSBImage, screen_point, at);
  // A drag can go on outside the picture, where fractions such as -0.2 or 1.3 are held at 0 and 1.
  paint->color.s = std::clamp(at.x, 0.0f, 1.0f);
  paint->color.b = std::clamp(at.y, 0.0f, 1.0f);
  paint->SetAndSaveCarColor();
}

void HueImageEventHandler::Pick(glm::vec2 screen_point) {
  KorTuning* paint = tuning();
  if (!paint) return;
  glm::vec2 at{0};
  if (paint->HueImage) GetPositionOnImage01(*paint->HueImage, screen_point, at);
  paint->color.h = std::clamp(at.x, 0.0f, 1.0f);
  paint->SetAndSaveCarColor();
}

void AlphaColorSlider::Start() { Listen(*this); }

void AlphaColorSlider::ValueChangeCheck() {
  if (!tuning || !s) return;
  if (val == 1) {
    tuning->SetAlpha1(s->value());
  } else {
    tuning->SetAlpha2(s->value());
  }
}

void TransparencySlider::Start() { Listen(*this); }

void TransparencySlider::ValueChangeCheck() {
  if (!tuning || !s) return;
  if (head) {
    tuning->SetTransparency(s->value());
  } else {
    tuning->SetTransparency2(s->value());
  }
}

void AlphaButton::Start() {
  if (auto* image = GetComponent<platform::Image>()) image->alphaHitTestMinimumThreshold = alpha;
}

}  // namespace talvyn
