// The paint page's choice of part kind and style panel, the colour pickers' start, the swatches of the chosen
// kind's colours, and the spray smoke of a freshly painted part.

#include <glm/geometric.hpp>

#include "core/ui/ui_color_element.h"
#include "garage/hub/garage.h"
#include "garage/paint/paint.h"
#include "garage/tuning/kor_tuning.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn {

namespace {

constexpr float kSmokePerSquareMetre = 5;  // particles per m² of a mesh's bounds diagonal squared
constexpr float kSmokeSpeed = 0.6f;        // m/s at scale 1
constexpr float kSmokeFadeIn = 0.1f;       // of a puff's life, before it is at its thickest

platform::Color PureHue(float h) { return platform::ToColor(platform::Hsb{h, 1, 1, 1}); }

void Swatch(const platform::Handle<platform::Image>& image, const Paint& paint, std::string_view property) {
  if (image) image->color = paint.MaterialGetColor(property);
}

// A body named like this under a car whose name says it is the electric one is smoked lighter.
bool LightSmokeBody(const platform::Object& mesh) {
  // Only the direct parent's name is searched; a mesh without a parent gets the full smoke.
  const platform::Transform* parent = mesh.transform().parent();
  const bool body = mesh.name() == "kuzov" || mesh.name() == "kuzov_tuning_arki";
  return body && parent && parent->object().name().find("Tesla") != std::string::npos;
}

}  // namespace

platform::Object* KorTuning::Car() const { return g ? g->car.get() : nullptr; }

// Collected afresh on each call, because the car can change. The pointers belong to the car's
// objects, so use them at once and don't store them. Empty without a car.
std::vector<Paint*> KorTuning::PaintsOfPart() const {
  std::vector<Paint*> paints;
  platform::Object* car = Car();
  if (!car) return paints;
  for (Paint* paint : car->GetComponentsInChildren<Paint>(true)) {
    if (paint->partType == part) paints.push_back(paint);
  }
  return paints;
}

void KorTuning::UpdateBtnColor(platform::Button* button, bool bright) {
  if (!button) return;
  auto* element = button->object().GetComponent<UIColorElement>();
  if (!element) return;
  // The button gets a theme kind rather than a fixed colour, and UpdateColor then applies it.
  // Buttons without the element stay as they are.
  element->UIType = bright ? UiColorKind::uiBrightBackGrnd : UiColorKind::uitPanel;
  element->UpdateColor();
}

void KorTuning::ShowSelPartStyles() {
  // Everything is hidden and dimmed first, so each case below only has to switch on its own panel
  // and button.
  for (const auto* panel : {&stylesBody, &stylesGlass, &stylesWindows, &stylesRims, &stylesChrome})
    platform::SetActiveIfAny(*panel, false);
  for (const auto* button : {&btnBody, &btnRims, &btnWindows, &btnShade, &btnShade2, &btnChrome, &btnNeon}) {
    UpdateBtnColor(button->get(), false);
  }
  platform::Object* car = Car();
  const auto* description = car ? car->GetComponent<KorCarDescription>() : nullptr;
  // No car, or a car without a description, counts as opaque, so its windows get stylesWindows.
  const bool see_through = description && description->transparent_windows;
  switch (part) {
    case PaintPartType::ptBody:
      platform::SetActiveIfAny(stylesBody, true), UpdateBtnColor(btnBody.get(), true);
      break;
    case PaintPartType::ptRims:
      platform::SetActiveIfAny(stylesRims, true), UpdateBtnColor(btnRims.get(), true);
      break;
    case PaintPartType::ptWindows:
      // See-through windows share the glass styles with both kinds of lamps.
      platform::SetActiveIfAny(see_through ? stylesGlass : stylesWindows, true), UpdateBtnColor(btnWindows.get(), true);
      break;
    case PaintPartType::ptChrome:
      platform::SetActiveIfAny(stylesChrome, true), UpdateBtnColor(btnChrome.get(), true);
      break;
    case PaintPartType::ptShade:
      platform::SetActiveIfAny(stylesGlass, true), UpdateBtnColor(btnShade.get(), true);
      break;
    case PaintPartType::ptShade2:
      platform::SetActiveIfAny(stylesGlass, true), UpdateBtnColor(btnShade2.get(), true);
      break;
    case PaintPartType::ptNeon:
      UpdateBtnColor(btnNeon.get(), true);
      break;
    // ptRacer ends here: it has no style panel or button above, and ShowRacer deals with it
    // further down.
    default:
      break;
  }
  // The lamps' tint slider of the chosen lamps; it shares its row with the other lamps' one.
  for (auto [slider, kind] :
       {std::pair{&tr_slider, PaintPartType::ptShade}, std::pair{&tr_slider2, PaintPartType::ptShade2}}) {
    platform::Transform* row = *slider ? (*slider)->transform().parent() : nullptr;
    // The row is switched rather than the slider, so whatever else stands in it goes too.
    if (row) row->object().SetActive(part == kind);
  }
  // Shine and reflection are the car's paint's: the driver's suit has neither. Their card goes with them while
  // it has no slider left to show.
  for (const auto* slider : {&tr_sliderSpecular, &tr_sliderReflection}) {
    platform::Transform* row = *slider ? (*slider)->transform().parent() : nullptr;
    if (row) row->object().SetActive(part != PaintPartType::ptRacer);
  }
  platform::Transform* card = nullptr;
  bool any_shown = false;
  for (const platform::Slider* slider :
       {tr_sliderSpecular.get(), tr_sliderReflection.get(), tr_slider.get(), tr_slider2.get()}) {
    platform::Transform* row = slider ? slider->transform().parent() : nullptr;
    if (!row) continue;
    // This asks for the row's own flag, not its visibility on screen. A card hidden by an earlier
    // choice makes all its rows invisible, so testing visibility would keep it hidden for good.
    any_shown = any_shown || row->object().activeSelf();
    // The last row found decides, so all the sliders' rows must sit in the same card.
    card = row->parent();
  }
  if (card) card->object().SetActive(any_shown);
  if (auto* controller = car ? car->GetComponent<AxisCarController>() : nullptr) {
    const bool racer_wanted = part == PaintPartType::ptRacer;
    // Called only on a change: with no racer present, going from body to rims leaves the
    // controller alone.
    if (racer_wanted != static_cast<bool>(controller->tr_racer)) controller->ShowRacer(racer_wanted);
  }
  ShowColorsToImages();
}

void KorTuning::ShowCarColorToHSBSquare() {
  // Each paint of the kind overwrites the same sliders, so the last one's values stay. Setting
  // them without notification matters, because the sliders' listeners would write the value back
  // to every paint and save it.
  for (Paint* paint : PaintsOfPart()) {
    if (tr_sliderSpecular) tr_sliderSpecular->SetValueWithoutNotify(paint->MaterialGetColor("_SpecColor").a);
    const float reflection = paint->MaterialGetColor("_Reflection").a;
    if (tr_sliderReflection) tr_sliderReflection->SetValueWithoutNotify(reflection);
    if (paint->partType == PaintPartType::ptShade || paint->partType == PaintPartType::ptShade2) {
      // A lamp's tint is the alpha of its _Reflection colour, so the reflection slider and the
      // lamp's own slider show the same number.
      color.a = reflection;
      const auto& slider = paint->partType == PaintPartType::ptShade ? tr_slider : tr_slider2;
      if (slider) slider->SetValueWithoutNotify(reflection);
    }
  }
  // The markers return to their starting places, hue 0 and one picture height below the square's
  // anchor. Of `color`, only the alpha was touched above.
  ShowHue(0);
  if (ColorSquare && HSBImage) {
    const float height = HSBImage->rectTransform().rect().height;
    ColorSquare->rectTransform().SetAnchoredPosition({0, -height});
  }
}

// Moves the marker and tints the square without changing `color`. Hue 0.25 on a bar 400 wide puts
// the marker at x 100.
void KorTuning::ShowHue(float h) {
  if (HSBImage) HSBImage->color = PureHue(h);
  if (HueSquare && HueImage)
    HueSquare->rectTransform().SetAnchoredPosition({HueImage->rectTransform().rect().width * h, 0});
}

// With several paints of the kind the last one's colours remain; with none the swatches keep what
// they showed.
void KorTuning::ShowColorsToImages() {
  for (Paint* paint : PaintsOfPart()) {
    Swatch(imgMainColor, *paint, "_Color");
    Swatch(imgReflectionColor, *paint, "_Reflection");
    Swatch(imgSpecColor, *paint, "_SpecColor");
    Swatch(imgShift1, *paint, "_HighlightColor");
    Swatch(imgShift2, *paint, "_HighlightColor2");
    Swatch(imgShift3, *paint, "_HighlightColor3");
  }
}

void KorTuning::SetPaintStyleToPart(std::string_view material_name, PaintPartType kind) {
  platform::Object* car = Car();
  if (!car) return;
  for (Paint* paint : car->GetComponentsInChildren<Paint>(true)) {
    if (paint->partType != kind) continue;
    // Load, paint, then save, so that what is stored is the new style. The refresh after the loop
    // reads `part`, which can differ from `kind`.
    paint->LoadFromExample(material_name);
    paint->PaintMesh();
    paint->Save();
  }
  ShowCarColorToHSBSquare();
}

void KorTuning::SetSmokeRenderer(std::size_t i, platform::MeshRenderer& renderer) {
  if (i >= paint_smokes.size() || !paint_smokes[i]) return;
  platform::ParticleSystem& smoke = *paint_smokes[i];
  // Scale 2 gives 0.3 and scale 0.5 gives 1.2. The x scale stands for all axes and must not be 0.
  smoke.startSpeed = kSmokeSpeed / renderer.transform().lossyScale().x;
  smoke.object().SetActive(true);
  smoke.shape = platform::EmitterShape::kRendererMesh;
  smoke.shapeRenderer = renderer;
}

void KorTuning::UpdatePlayerCar() {
  // SetSmokeRenderer turns on again only the emitters that get a mesh, so those left over from an
  // earlier part stay off.
  for (const auto& smoke : paint_smokes) {
    if (smoke) smoke->object().SetActive(false);
  }
  platform::Object* car = Car();
  if (!car) return;
  std::size_t next = 0;
  platform::Color smoke_color{0, 0, 0, 1};
  for (Paint* paint : car->GetComponentsInChildren<Paint>(true)) {
    auto* renderer = paint->object().GetComponent<platform::MeshRenderer>();
    // SetPaintStyleToPart paints every mesh of the kind, but smoke is given only to those being
    // drawn and not tagged "Carbon".
    if (!renderer || !renderer->isActiveAndEnabled() || paint->partType != part ||
        paint->object().CompareTag("Carbon")) {
      continue;
    }
    SetSmokeRenderer(next, *renderer);
    // All emitters share one colour, that of the last mesh that passed the test, or black when
    // none did.
    smoke_color = paint->GetActiveColor();
    ++next;
  }
  for (const auto& handle : paint_smokes) {
    if (!handle) continue;
    platform::ParticleSystem& smoke = *handle;
    smoke.startColor = {smoke_color.r, smoke_color.g, smoke_color.b, 1};
    // Same colour at alpha 0, so a puff fades out without changing its tint.
    smoke.endColor = {smoke_color.r, smoke_color.g, smoke_color.b, 0};
    smoke.fadeIn = kSmokeFadeIn;
    if (!smoke.shapeRenderer) continue;
    const platform::Bounds box = smoke.shapeRenderer->bounds();
    const float diagonal = glm::length(box.size());
    // Bounds of 2 x 1 x 2 m have a diagonal of 3 m, so 5 * 9 = 45 particles, or 9 for a light
    // body. The cast below drops the fraction: a 0.4 m diagonal gives 0.8, hence none.
    float count = kSmokePerSquareMetre * diagonal * diagonal;
    if (LightSmokeBody(smoke.shapeRenderer->object())) count /= 5;
    smoke.bursts = {{.time = 0, .count = static_cast<int>(count)}};
  }
}

}  // namespace talvyn
