// What the paint page's colour square, hue bar and sliders do to the car: each change goes to every paint of the
// chosen kind (and of the driver's suit) and is saved at once. None of it rebuilds a material: a colour or an
// alpha is a property write, so a drag costs a few writes per move.

#include "garage/hub/garage.h"
#include "garage/led/led_controller.h"
#include "garage/paint/paint.h"
#include "garage/tuning/kor_tuning.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn {

namespace {

// Saturation, brightness and alpha are fixed at 1, so the swatch shows the hue itself even while
// the picked colour is dark or grey.
platform::Color PureHue(float h) { return platform::ToColor(platform::Hsb{h, 1, 1, 1}); }

// Repaints first and then saves, and does so per paint, so a change that reaches five paints makes
// five saves.
void Apply(Paint& paint) {
  paint.PaintMesh();
  paint.Save();
}

}  // namespace

// Puts the markers where `color` says. Saturation runs across the square from its anchor;
// brightness runs as an offset from 0 at full brightness down to minus the height at none. On a
// square 200 wide and 100 high, s 0.25 and b 0.75 give (50, -25).
void KorTuning::ShowPickerMarkers() {
  ShowHue(color.h);
  if (ColorSquare && HSBImage) {
    const platform::Rect square = HSBImage->rectTransform().rect();
    ColorSquare->rectTransform().SetAnchoredPosition({square.width * color.s, square.height * (color.b - 1)});
  }
}

// Paints the car, then the driver found through the car's controller. Without a car nothing is
// written; without a controller or a racer only the car is painted.
void KorTuning::SetAndSaveCarColor() {
  if (platform::Object* car = Car()) {
    SetAndSaveColorsForAllpaintsInObject(*car);
    const auto* controller = car->GetComponent<AxisCarController>();
    if (platform::Transform* racer = controller ? controller->tr_racer.get() : nullptr) {
      SetAndSaveColorsForAllpaintsInObject(racer->object());
    }
  }
}

// Writes the current `color` to the paints of the selected `part` under one object. The background
// material gets the pure hue, not the picked colour. The markers and images are refreshed even
// when no paint matched.
void KorTuning::SetAndSaveColorsForAllpaintsInObject(platform::Object& object) {
  if (backgroundMaterial) backgroundMaterial->SetColor("_Color", PureHue(color.h));
  const platform::Color rgb = platform::ToColor(color);
  for (Paint* paint : object.GetComponentsInChildren<Paint>(true)) {
    if (paint->partType != part) continue;
    paint->MaterialSetColor(ShaderParameter, rgb);
    Apply(*paint);
  }
  ShowPickerMarkers();
  ShowColorsToImages();
}

// Paints of one part may differ in colour: the last one in the list speaks for them all, and black
// stands in when the part has no paint.
platform::Hsb KorTuning::GetActivePartColor() const {
  const std::vector<Paint*> paints = PaintsOfPart();
  if (paints.empty()) return platform::ToHsb(platform::kBlack);
  return platform::ToHsb(paints.back()->MaterialGetColor(ShaderParameter));
}

// Writes the given colour without touching `color`, the markers or the images, so the picker keeps
// showing its former state until something else updates it.
void KorTuning::SetActivePartColor(const platform::Color& rgb) {
  for (Paint* paint : PaintsOfPart()) {
    paint->MaterialSetColor(ShaderParameter, rgb);
    Apply(*paint);
  }
}

void KorTuning::SetHue(float h) {
  if (HSBImage) HSBImage->color = PureHue(h);
  // Must be stored before the next call, which builds the paint colour from `color` and not from
  // `h`.
  color.h = h;
  SetAndSaveCarColor();
}

// Changes only the alpha of each paint's own colour, so paints of one kind that differ in colour
// go on differing. It searches the car alone and, unlike the colour path, makes no separate pass
// over the driver.
void KorTuning::SetAlphaOf(PaintPartType kind, std::string_view property, float alpha) {
  platform::Object* car = Car();
  if (!car) return;
  for (Paint* paint : car->GetComponentsInChildren<Paint>(true)) {
    if (paint->partType != kind) continue;
    platform::Hsb hsb = platform::ToHsb(paint->MaterialGetColor(property));
    hsb.a = alpha;
    paint->MaterialSetColor(property, platform::ToColor(hsb));
    Apply(*paint);
  }
}

void KorTuning::SetTransparency(float t) { SetAlphaOf(PaintPartType::ptShade, "_Reflection", t); }
void KorTuning::SetTransparency2(float t) { SetAlphaOf(PaintPartType::ptShade2, "_Reflection", t); }
// Writes the same property as the two methods above, but on whichever part is selected rather than
// on a fixed kind.
void KorTuning::SetAlpha1(float t) { SetAlphaOf(part, "_Reflection", t); }
void KorTuning::SetAlpha2(float t) { SetAlphaOf(part, "_SpecColor", t); }

void KorTuning::LEDControllerClick() {
  if (auto* click = world().Find<platform::AudioSource>("click_audio")) click->Play();
  platform::Object* car = Car();
  platform::Transform* part_object =
      car ? car->transform().Find("Upgradable/" + std::string(LEDController::kPartName)) : nullptr;
  auto* controller = part_object ? part_object->object().GetComponent<LEDController>() : nullptr;
  // The click has already sounded by now, so the tap is heard even on a car without the
  // controller.
  if (!controller) return;
  // The mode advances before the label is looked up; a missing label loses the caption, not the
  // change.
  const std::string caption = controller->SetNextMode();
  platform::Object* label = g ? g->carLabels.LedControllerMode : nullptr;
  if (auto* shown = label ? label->GetComponent<LEDControllerModeLabel>() : nullptr) shown->ShowText(caption);
}

}  // namespace talvyn
