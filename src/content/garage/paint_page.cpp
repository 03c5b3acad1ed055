/*
 * Builds the paint page as a tree of widgets and hands the pieces to the KorTuning component and
 * the hub. BuildCarPaintPage finds that component first, since the helpers store their widgets in
 * its fields or in the hub's carLabels. Taps on the part and style keys travel as command strings
 * ("csm" plus a label, "Shader:" plus a material name), while the sliders and the LED button hold
 * a handle to the component. The style rows, tint sliders and LED widgets start hidden. Style
 * pictures are drawn from example materials and kept as named textures, so rows that share a
 * material share its picture.
 */
#include "content/garage/paint_page.h"

#include <array>
#include <string>
#include <vector>

#include "content/cars/car_looks_materials.h"
#include "content/garage/page_kit.h"
#include "content/garage/paint_swatches.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/sound/effect_sounds.h"
#include "content/kit/widgets/widget_looks.h"
#include "content/kit/widgets/widget_sprites.h"
#include "content/kit/widgets/widgets.h"
#include "content/sounds/sound_clips.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/menu_button.h"
#include "core/ui/ui_color_element.h"
#include "garage/hub/garage.h"
#include "garage/led/led_controller.h"
#include "garage/paint/paint_library.h"
#include "garage/tuning/colour_pickers.h"
#include "garage/tuning/kor_tuning.h"
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using garage_pages::Card;
using garage_pages::kBelowHeader;
using garage_pages::kMargin;
using garage_pages::MenuKey;
using garage_pages::PinTo;
using garage_pages::Words;
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

constexpr glm::vec2 kBackKey{200, style::kTouch};
constexpr glm::vec2 kPartKey{140, 48};
constexpr float kCellGap = style::kStep;
constexpr float kCardInset = 16;  // between the part keys and the card's edge
constexpr int kPartRows = 5;      // two keys a row: the eight part kinds and the LED program
// Wraps the grid exactly: two keys, a gap and 16 at either edge across; 5 * 48 = 240, four gaps
// and the same edges down. Cell and the sliders' card follow from it when kPartRows changes.
constexpr glm::vec2 kPartsCard{2 * kPartKey.x + kCellGap + 2 * kCardInset,
                               kPartRows* kPartKey.y + (kPartRows - 1) * kCellGap + 2 * kCardInset};
constexpr float kSliderRow = 46;
constexpr float kSliderInset = 14;
constexpr float kSliderLabel = 104;  // the caption's column left of the track
constexpr glm::vec2 kSlidersCard{kPartsCard.x, 3 * kSliderRow + 2 * kSliderInset};
constexpr float kStyleBar = 112;          // the style buttons' row, from the bottom margin up
constexpr float kStyleKeyWidth = 96;      // with room to spare
constexpr float kStyleKeyNarrowest = 70;  // on a 4:3 screen: the swatch and a margin
constexpr int kSwatchSize = 64;           // px
constexpr int kSmokes = 6;                // emitters: a car has a few meshes of a kind

// --- Left: the part kinds and the LED program ---

struct PartKey {
  const char* name;
  const char* label;  // what follows "csm" in the command
  Words words;
  // Where the tuning component keeps this button; null when it has no place for it, so test before
  // use.
  platform::Handle<platform::Button> KorTuning::*field;
};
// The driver's key has no field of the page: choosing him brings the figure out beside the car instead.
const std::array<PartKey, 8> kPartKeys = {{
    {"btnBody", "Body", {"Body", "Кузов"}, &KorTuning::btnBody},
    {"btnRims", "Rims", {"Rims", "Диски"}, &KorTuning::btnRims},
    {"btnWindows", "Windows", {"Windows", "Стёкла"}, &KorTuning::btnWindows},
    {"btnChrome", "Chrome", {"Chrome", "Хром"}, &KorTuning::btnChrome},
    {"btnShade", "Shade", {"Head lamps", "Фары"}, &KorTuning::btnShade},
    {"btnShade2", "Shade2", {"Tail lamps", "Фонари"}, &KorTuning::btnShade2},
    {"btnNeon", "Neon", {"Neon", "Неон"}, &KorTuning::btnNeon},
    {"btnRacer", "Racer", {"Driver", "Водитель"}, nullptr},
}};

// Spot of a key in the two-column grid, left to right and then down, with y counted up from the
// card's bottom. Index 3 falls in column 1, row 1; index 8 in column 0, row 4, where the height
// terms cancel and leave y = 16, just the inset. Ten cells fit, 0 to 9.
glm::vec2 Cell(int index) {
  const int column = index % 2, row = index / 2;
  return {kCardInset + column * (kPartKey.x + kCellGap),
          kPartsCard.y - kCardInset - (row + 1) * kPartKey.y - row * kCellGap};
}

void AddPartKeys(World& world, Object& page, KorTuning& tuning, garage& hub) {
  Object& card = Card(world, "PaintParts", page, kPartsCard, {{0, 1}, {kMargin, -kBelowHeader}});
  for (std::size_t i = 0; i < kPartKeys.size(); ++i) {
    const PartKey& key = kPartKeys[i];
    platform::Button& button = MenuKey(world, key.name, {card, Cell(static_cast<int>(i)), kPartKey},
                                       std::string("csm") + key.label, key.words);
    // A plain face, so that the theme's panel colour (or its bright one while chosen) shows as it is.
    button.object().GetComponent<platform::Image>()->sprite = kit::FaceSprite(world, kit::Face::kKnob);
    if (auto* look = button.object().GetComponent<kit::PressedLook>()) {
      look->normal = kit::FaceSprite(world, kit::Face::kKnob);
      look->pressed = kit::FaceSprite(world, kit::Face::kKnob, true);
    }
    button.object().AddComponent<UIColorElement>().UIType = UiColorKind::uitPanel;
    // Writing through a null member pointer is undefined, so the driver's key is skipped here.
    if (key.field) tuning.*key.field = button;
  }
  // The last cell, under the neon: the next LED program, shown while the car has the LED controller.
  kit::KitButton led = kit::MakeButton(
      world, "LedControllerBtn", {card, Cell(static_cast<int>(kPartKeys.size())), kPartKey}, kit::ButtonKind::kMain);
  led.label.SetText("LED mode");
  led.label.settings.fontSize = style::kBody;
  led.label.settings.bestFit = true;
  led.label.settings.bestFitMinSize = style::kCaption;
  led.label.settings.bestFitMaxSize = style::kBody;
  auto& both = led.label.object().AddComponent<LangLabel>();
  both.EN = "LED mode";
  both.RU = "Режим LED";
  // The listener keeps a handle instead of a pointer and looks it up at every click, so a click
  // after the component is gone does nothing.
  led.button.onClick.AddListener([tuning = platform::Handle<KorTuning>(tuning)] {
    if (KorTuning* alive = tuning.get()) alive->LEDControllerClick();
  });
  led.button.object().SetActive(false);
  hub.carLabels.LedControllerBtn = &led.button.object();
}

// Above the style row, in the middle: the caption of the LED program just chosen.
void AddLedCaption(World& world, Object& page, garage& hub) {
  constexpr glm::vec2 kSize{520, 44};
  platform::Text& caption = garage_pages::Figure(world, "LedControllerMode", {page, {0, 0}, kSize}, style::kHeading,
                                                 TextAnchor::kMiddleCenter);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  // Made at the origin, the caption gets its real place here: anchored to the middle of the bottom
  // edge, as high as margin, style row and gap together, so it clears the style keys whatever the
  // screen's width.
  PinTo(caption.object(), kSize, {{0.5f, 0}, {0, kMargin + kStyleBar + style::kGap}});
  caption.object().AddComponent<LEDControllerModeLabel>();
  caption.object().SetActive(false);
  hub.carLabels.LedControllerMode = &caption.object();
}

// --- Under the part keys: specular and reflection strength, and the lamps' tint ---

// A slider with its caption on the left and the whole rest of the row for the finger.
platform::Slider& AddSlider(World& world, Object& card, int row, const char* name, Words words) {
  // Rows count down from the card's top while y counts up from its bottom: row 0 lands at 166 - 14
  // - 46 = 106 and row 2 at 14. Rows past 2 would leave the card.
  const float width = kSlidersCard.x - 2 * kSliderInset;
  const kit::Spot spot{
      card, {kSliderInset, kSlidersCard.y - kSliderInset - (row + 1) * kSliderRow}, {width, kSliderRow}};
  kit::KitSlider slider = kit::MakeSlider(world, name, spot);
  slider.label.SetText(words[0]);
  slider.label.settings.fontSize = style::kCaption;
  slider.label.rectTransform().SetAnchoredPosition({0, 0});
  slider.label.rectTransform().SetSizeDelta({kSliderLabel, kSliderRow});
  auto& both = slider.label.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  slider.value.SetText("");
  platform::RectTransform& hit = platform::RectTransform::Of(slider.slider.object());
  hit.SetAnchoredPosition({kSliderLabel, 0});
  hit.SetSizeDelta({width - kSliderLabel, kSliderRow});
  return slider.slider;
}

// The tuning component gets a handle to each slider, and the component put on each slider gets the
// slider and the tuning component back.
void AddSliders(World& world, Object& page, KorTuning& tuning) {
  const float top = kBelowHeader + kPartsCard.y + style::kGap;
  Object& card = Card(world, "PaintSliders", page, kSlidersCard, {{0, 1}, {kMargin, -top}});
  platform::Slider& specular = AddSlider(world, card, 0, "SpecularSlider", {"Shine", "Блеск"});
  auto& shine = specular.object().AddComponent<AlphaColorSlider>();
  // val tells the two AlphaColorSlider components apart: 2 on the specular slider, 1 on the
  // reflection slider.
  shine.val = 2;
  shine.tuning = tuning;
  shine.s = specular;
  tuning.tr_sliderSpecular = specular;
  platform::Slider& reflection = AddSlider(world, card, 1, "ReflectionSlider", {"Reflection", "Отражение"});
  auto& mirror = reflection.object().AddComponent<AlphaColorSlider>();
  mirror.val = 1;
  mirror.tuning = tuning;
  mirror.s = reflection;
  tuning.tr_sliderReflection = reflection;
  // The head and tail lamps' tints share the last row; the page shows the one of the chosen lamps.
  for (const bool head : {true, false}) {
    // Both passes use row 2, so the two sliders lie exactly on top of each other and must not be
    // shown together.
    platform::Slider& tint =
        AddSlider(world, card, 2, head ? "HeadTintSlider" : "TailTintSlider", {"Tint", "Тонировка"});
    auto& lamps = tint.object().AddComponent<TransparencySlider>();
    lamps.head = head;
    lamps.tuning = tuning;
    lamps.s = tint;
    (head ? tuning.tr_slider : tuning.tr_slider2) = tint;
    // Switches off the slider's parent object, not just the slider; whoever shows a tint has to
    // switch on that same parent.
    tint.transform().parent()->object().SetActive(false);
  }
}

// --- Along the bottom: a button per style of each kind ---

struct StylePanel {
  const char* name;
  platform::Handle<Object> KorTuning::*field;
  std::vector<std::pair<const char*, Words>> styles;  // material, caption
};

// Built on the first call and kept, so the returned reference stays valid. The order within a row
// is the order of its keys on screen. "Metallic3" stands in the rims, chrome and windows rows with
// the same command, so the command alone doesn't tell which part is meant.
const std::vector<StylePanel>& StylePanels() {
  static const std::vector<StylePanel> panels = {
      {"stylesBody",
       &KorTuning::stylesBody,
       {{"Metallic4", {"Metallic", "Металлик"}},
        {"Metallic5", {"Metallic", "Металлик"}},
        {"Candy", {"Candy", "Кэнди"}},
        {"Candy1", {"Candy", "Кэнди"}},
        {"Colorshift", {"Shift", "Хамелеон"}},
        {"Matte1", {"Matte", "Матовый"}},
        {"Matte2", {"Matte", "Матовый"}},
        {"Duo1", {"Duo", "Дуо"}},
        {"ShMat1", {"Shift matte", "Мат. хамелеон"}}}},
      {"stylesRims",
       &KorTuning::stylesRims,
       {{"Metallic4", {"Silver", "Серебро"}},
        {"Metallic2", {"Chrome", "Хром"}},
        {"Gold", {"Gold", "Золото"}},
        {"Metallic3", {"Black", "Чёрный"}},
        {"Candy2", {"Candy", "Кэнди"}},
        {"Matte1", {"Matte", "Матовый"}},
        {"Shift1", {"Shift", "Хамелеон"}}}},
      {"stylesChrome",
       &KorTuning::stylesChrome,
       {{"Metallic2", {"Chrome", "Хром"}},
        {"Gold", {"Gold", "Золото"}},
        {"Metallic3", {"Black", "Чёрный"}},
        {"Matte1", {"Matte", "Матовый"}},
        {"Colorshift", {"Shift", "Хамелеон"}}}},
      {"stylesGlass",
       &KorTuning::stylesGlass,
       {{"Glass", {"Light", "Светлая"}},
        {"Glass10", {"Medium", "Средняя"}},
        {"Tint1", {"Dark", "Тёмная"}},
        {"Tint2", {"Blue mirror", "Синее зеркало"}},
        {"GlassMatte", {"Frosted", "Матовая"}},
        {"ClearLens", {"Clear", "Прозрачная"}}}},
      {"stylesWindows",
       &KorTuning::stylesWindows,
       {{"Windows2", {"Dark", "Тёмные"}},
        {"Metallic3", {"Black", "Чёрные"}},
        {"Candy1", {"Blue", "Синие"}},
        {"Colorshift", {"Shift", "Хамелеон"}}}},
  };
  return panels;
}

// The style a paint takes from this example, as the paint itself works it out: by name, and glass by shader.
PaintType StyleOf(const platform::Material& example, std::string_view name) {
  // The name gives the style unless the example carries the glass shader; then the name only
  // decides between matte and plain glass. An example without a shader counts as not glass.
  const PaintType by_name = PaintTypeFromMaterialName(name);
  const bool glass = example.shader() && example.shader()->name() == ShaderNameFromType(PaintType::ctGlass);
  if (!glass) return by_name;
  return by_name == PaintType::ctMatte ? PaintType::ctGlassMatte : PaintType::ctGlass;
}

std::shared_ptr<platform::Texture> Swatch(World& world, const char* material) {
  // The material's name is the whole key: "GUI/Paint/Swatch/Gold" serves both the rims and the
  // chrome row and is registered once.
  const std::string path = std::string("GUI/Paint/Swatch/") + material;
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(path)) {
    // The function is stored and may run after this call returns, so it takes the name as its own
    // string. It holds the world by reference, which therefore has to outlive the asset's loading.
    resources.AddAsset<platform::Texture>(path, [&world, name = std::string(material)] {
      auto example = NewBodyMaterial(world, name);
      if (!example) return std::shared_ptr<platform::Texture>();
      return kit::ToTexture(StyleSwatch(*example, StyleOf(*example, name), kSwatchSize),
                            {.mipmaps = false, .wrap = platform::WrapMode::kClamp});
    });
  }
  return resources.Load<platform::Texture>(path);
}

// Stacks two parts in a key 112 high. The swatch hangs 8 below the top and is 64 high, so it ends
// at 40; the caption stands on 4 and is 34 high, so it ends at 38. A change to these sizes or to
// kStyleBar has to keep the two apart.
void AddStyleKey(World& world, Object& panel, glm::vec2 at, float width, const char* material, Words words) {
  kit::KitButton key = kit::MakeButton(world, std::string("Style") + material, {panel, at, {width, kStyleBar}});
  // The row's layout group reads these sizes: the key wants 96 and may be squeezed to 70, which
  // leaves 3 on either side of the swatch.
  auto& size = key.button.object().AddComponent<platform::LayoutElement>();
  size.minWidth = kStyleKeyNarrowest;
  size.preferredWidth = width;
  // The material's name is the command's argument, e.g. "Shader:Candy1", so renaming a material in
  // StylePanels changes what the key asks for.
  key.button.object().AddComponent<MenuButton>().command = std::string("Shader:") + material;
  platform::RectTransform& label = key.label.rectTransform();
  label.SetAnchors({0, 0}, {1, 0});
  label.SetPivot({0.5f, 0});
  // Two short lines under the swatch, so that a long name ("Мат. хамелеон") breaks rather than shrinks away.
  label.SetSizeDelta({-8, 34});
  label.SetAnchoredPosition({0, 4});
  key.label.SetText(words[0]);
  key.label.settings.fontSize = style::kCaption;
  key.label.settings.wrap = true;
  key.label.settings.bestFit = true;
  key.label.settings.bestFitMinSize = 12;
  key.label.settings.bestFitMaxSize = style::kCaption;
  auto& both = key.label.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  platform::RectTransform& picture = kit::MakeRect(world, "Swatch", {key.button.object()});
  picture.SetAnchors({0.5f, 1}, {0.5f, 1});
  picture.SetPivot({0.5f, 1});
  picture.SetSizeDelta({kSwatchSize, kSwatchSize});
  picture.SetAnchoredPosition({0, -8});
  auto& image = picture.object().AddComponent<platform::RawImage>();
  image.texture = Swatch(world, material);
  // The picture lies over the button and must let taps through to it.
  image.raycastTarget = false;
}

void AddStylePanels(World& world, Object& page, KorTuning& tuning) {
  const float left = kMargin + kBackKey.x + style::kGap;
  for (const StylePanel& row : StylePanels()) {
    platform::RectTransform& panel = kit::MakeRect(world, row.name, {page});
    panel.SetAnchors({0, 0}, {1, 0});
    panel.SetPivot({0, 0});
    panel.SetOffsetMin({left, kMargin});
    panel.SetOffsetMax({-kMargin, kMargin + kStyleBar});
    // The keys keep their width while the row has room and narrow together on narrower screens.
    auto& keys = panel.object().AddComponent<platform::HorizontalLayoutGroup>();
    keys.spacing = kCellGap;
    // Without forced expansion a short row keeps its keys at 96. The nine body styles want 9 * 96
    // = 864 plus eight gaps and can shrink to 630 plus the gaps.
    keys.childForceExpandWidth = false;
    for (const auto& [material, words] : row.styles) {
      AddStyleKey(world, panel.object(), {0, 0}, kStyleKeyWidth, material, words);
    }
    // All five rows occupy the same strip, so they start hidden and one at a time can be shown.
    panel.object().SetActive(false);
    tuning.*row.field = panel.object();
  }
}

// --- Sound and smoke of the spray ---

void AddSpray(World& world, KorTuning& tuning) {
  // Makes the objects "spray1" and "spray2". No field set here keeps them, so their names are the
  // way to find them.
  for (int n = 1; n <= 2; ++n) {
    const std::string name = "spray" + std::to_string(n);
    world.CreateObject(name).AddComponent<platform::AudioSource>().clip =
        ToClip("GUI/" + name, kit::Spray(static_cast<std::uint64_t>(n)));
  }
  auto material = std::make_shared<platform::Material>(SharedShader(world, "particles"));
  for (int i = 0; i < kSmokes; ++i) {
    Object& holder = world.CreateObject("PaintSmoke" + std::to_string(i + 1));
    auto& smoke = holder.AddComponent<platform::ParticleSystem>();
    // With no start on waking, no loop and a rate of 0, an emitter gives off nothing by itself;
    // particles come only when code asks for them.
    smoke.playOnAwake = false;
    smoke.looping = false;
    smoke.emissionRate = 0;
    smoke.startLifetime = 2.2f;
    smoke.startSize = 0.2f;
    smoke.endSizeFactor = 5;
    smoke.gravityModifier = -0.02f;  // the mist drifts up a little as it thins
    smoke.maxParticles = 600;
    smoke.material = material;
    holder.SetActive(false);
    // Appended to the list, so the page is to be built once per tuning component; a second build
    // would add six more.
    tuning.paint_smokes.emplace_back(smoke);
  }
}

}  // namespace

// Entry point of the page. The hub supplies the label set for the LED widgets, and the KorTuning
// component must already be in the scene: without it the page stays empty, back key included.
void BuildCarPaintPage(World& world, Object& page, garage& hub) {
  auto* tuning = world.Find<KorTuning>("Tuning");
  if (!tuning) return;
  tuning->part = PaintPartType::ptBody;
  tuning->ShaderParameter = "_Color";
  AddPartKeys(world, page, *tuning, hub);
  AddSliders(world, page, *tuning);
  AddStylePanels(world, page, *tuning);
  AddLedCaption(world, page, hub);
  BuildColourPanel(world, page, *tuning);
  AddSpray(world, *tuning);
  Object& back = MenuKey(world, "BackButton", {page, {0, 0}, kBackKey}, "back", {"Back", "Назад"}).object();
  PinTo(back, kBackKey, {{0, 0}, {kMargin, kMargin}});
}

}  // namespace talvyn::content
