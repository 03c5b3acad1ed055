// The paint page's colour panel: the six colour properties to edit, each with its swatch, the saturation and
// brightness square over the hue's pure colour, and the hue bar, each with its marker.

#include <array>
#include <string>

#include "content/garage/page_kit.h"
#include "content/garage/paint_page.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/picture/picture.h"
#include "content/kit/widgets/widget_sprites.h"
#include "content/kit/widgets/widgets.h"
#include "garage/tuning/colour_pickers.h"
#include "garage/tuning/kor_tuning.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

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
using platform::RectTransform;
using platform::World;

constexpr float kReferenceHeight = 720;  // canvas units: the page's height
constexpr glm::vec2 kToggleKey{200, style::kTouch};
constexpr float kPanelWidth = 340;
constexpr float kPanelBottom = 152;  // above the style buttons' row
constexpr float kInset = 20;
constexpr glm::vec2 kOptionKey{92, 44};
constexpr float kHueHeight = 24;
constexpr float kMarker = 22;
constexpr int kGradientTexels = 64;
constexpr int kHueTexels = 256;

// The command doubles as the key's object name in AddOptions. The member pointer picks the
// KorTuning handle that receives the swatch, so one loop can fill different fields.
struct ColourOption {
  const char* command;
  Words words;
  platform::Handle<platform::Image> KorTuning::*swatch;
};
// The keys follow this order, three to a row. BuildColourPanel reserves height for two rows, so a
// seventh entry would need that sum changed too, or its row would overlap the square.
const std::array<ColourOption, 6> kOptions = {{
    {"ColorOption1", {"Colour", "Цвет"}, &KorTuning::imgMainColor},
    {"ColorOption2", {"Shine", "Блеск"}, &KorTuning::imgSpecColor},
    {"ColorOption3", {"Mirror", "Отражение"}, &KorTuning::imgReflectionColor},
    {"ColorOption4", {"Shift 1", "Хамелеон 1"}, &KorTuning::imgShift1},
    {"ColorOption5", {"Shift 2", "Хамелеон 2"}, &KorTuning::imgShift2},
    {"ColorOption6", {"Shift 3", "Хамелеон 3"}, &KorTuning::imgShift3},
}};

// A picture that fades from `from` to `to` along x (or along y when `vertical`).
std::shared_ptr<platform::Texture> Gradient(World& world, const char* name, platform::Color from, platform::Color to,
                                            bool vertical) {
  // The path is the cache key and holds only the name: the first call for a name fixes its colours
  // and direction, and later calls get that texture whatever they pass. Each different fade needs
  // its own name.
  const std::string path = std::string("GUI/Paint/") + name;
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(path)) {
    resources.AddAsset<platform::Texture>(path, [from, to, vertical] {
      kit::Picture picture(vertical ? 1 : kGradientTexels, vertical ? kGradientTexels : 1);
      for (int i = 0; i < kGradientTexels; ++i) {
        // Sampled at texel centres, so the ends are not quite pure: t runs from 0.5 / 64, about
        // 0.008, to 63.5 / 64, about 0.992.
        const float t = (i + 0.5f) / kGradientTexels;
        picture.At(vertical ? 0 : i, vertical ? i : 0) = platform::ToColor32(platform::Lerp(from, to, t));
      }
      return kit::ToTexture(picture, {.mipmaps = false, .wrap = platform::WrapMode::kClamp});
    });
  }
  return resources.Load<platform::Texture>(path);
}

std::shared_ptr<platform::Texture> HueStrip(World& world) {
  constexpr const char* kPath = "GUI/Paint/Hue";
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<platform::Texture>(kPath)) {
    resources.AddAsset<platform::Texture>(kPath, [] {
      kit::Picture picture(kHueTexels, 1);
      for (int i = 0; i < kHueTexels; ++i) {
        // One turn of the colour circle: the first and last texels, at about 0.002 and 0.998, are
        // both nearly red, while texel 128, at about 0.502, is close to cyan.
        const float h = (i + 0.5f) / kHueTexels;
        picture.At(i, 0) = platform::ToColor32(platform::ToColor(platform::Hsb{h, 1, 1, 1}));
      }
      return kit::ToTexture(picture, {.mipmaps = false, .wrap = platform::WrapMode::kClamp});
    });
  }
  return resources.Load<platform::Texture>(kPath);
}

// With the anchors on the parent's opposite corners, a zero size delta means exactly the parent's
// size, also after the parent is resized.
void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

// The overlay ignores the pointer so that presses reach the parent's image, whose object carries
// the event handler.
void Overlay(World& world, Object& parent, const char* name, std::shared_ptr<platform::Texture> picture) {
  RectTransform& rect = kit::MakeRect(world, name, {parent});
  Stretch(rect);
  auto& image = rect.object().AddComponent<platform::RawImage>();
  image.texture = std::move(picture);
  image.raycastTarget = false;
}

// The centre pivot puts the marker's middle on the anchor, so at an edge half of it, 11 of 22
// units, hangs outside the parent.
platform::Image& Marker(World& world, Object& parent, const char* name, glm::vec2 anchor) {
  RectTransform& rect = kit::MakeRect(world, name, {parent});
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({kMarker, kMarker});
  rect.SetAnchoredPosition({0, 0});
  auto& image = rect.object().AddComponent<platform::Image>();
  image.sprite = kit::FaceSprite(world, kit::Face::kKnob);
  image.type = platform::Image::Type::kSliced;
  image.raycastTarget = false;
  return image;
}

void AddOptions(World& world, Object& panel, float top, KorTuning& tuning) {
  for (std::size_t i = 0; i < kOptions.size(); ++i) {
    const int column = static_cast<int>(i % 3), row = static_cast<int>(i / 3);
    // Key 4 is in column 1, row 1: x is 20 + 92 plus one step, and its lower edge lies 88 units
    // and one step below top. Three keys take 276 of the 300 units between the insets, so a step
    // above 12 would not fit.
    const glm::vec2 at{kInset + column * (kOptionKey.x + style::kStep),
                       top - (row + 1) * kOptionKey.y - row * style::kStep};
    platform::Button& key =
        MenuKey(world, kOptions[i].command, {panel, at, kOptionKey}, kOptions[i].command, kOptions[i].words);
    if (auto* label = key.object().GetComponentInChildren<platform::Text>(true)) {
      label->settings.fontSize = style::kCaption;
      label->settings.bestFit = true;
      label->settings.bestFitMinSize = 12;
      label->settings.bestFitMaxSize = style::kCaption;
      label->rectTransform().SetOffsetMin({6, 12});
    }
    // The property's colour as a strip along the key's foot.
    RectTransform& strip = kit::MakeRect(world, "Swatch", {key.object()});
    // The size delta adds to the span of the key's lower edge: 92 - 12 leaves a strip 80 units
    // wide, with 6 free at either side.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({-12, 8});
    strip.SetAnchoredPosition({0, 5});
    auto& swatch = strip.object().AddComponent<platform::Image>();
    swatch.raycastTarget = false;
    tuning.*kOptions[i].swatch = swatch;
  }
}

}  // namespace

void BuildColourPanel(World& world, Object& page, KorTuning& tuning) {
  // The toggle belongs to the page, not to the panel, so it stays in reach while the panel is
  // inactive.
  Object& toggle =
      MenuKey(world, "ColourButton", {page, {0, 0}, kToggleKey}, "Switch color panel", {"Colour", "Цвет"}).object();
  PinTo(toggle, kToggleKey, {{1, 1}, {-kMargin, -kMargin}});

  const float height = kReferenceHeight - kBelowHeader - kPanelBottom;
  Object& panel = Card(world, "color_panel", page, {kPanelWidth, height}, {{1, 1}, {-kMargin, -kBelowHeader}});
  const float inner = kPanelWidth - 2 * kInset;
  const float options_top = height - kInset;
  AddOptions(world, panel, options_top, tuning);

  // Hue along the bottom, the square filling the rest.
  RectTransform& hue = kit::MakeRect(world, "HueImage", {panel, {kInset, kInset}, {inner, kHueHeight}});
  auto& hue_image = hue.object().AddComponent<platform::Image>();
  hue_image.color = platform::kClear;  // takes the pointer; the strip below draws
  Overlay(world, hue.object(), "Strip", HueStrip(world));
  hue.object().AddComponent<HueImageEventHandler>();
  tuning.HueImage = hue_image;
  tuning.HueSquare = Marker(world, hue.object(), "HueMarker", {0, 0.5f});

  const float square_bottom = kInset + kHueHeight + style::kGap;
  // What the two rows of keys and the hue bar leave goes to the square. A panel height of 152 plus
  // one step and two gaps would leave it nothing.
  const float square_top = options_top - 2 * kOptionKey.y - style::kStep - style::kGap;
  RectTransform& square =
      kit::MakeRect(world, "HSBImage", {panel, {kInset, square_bottom}, {inner, square_top - square_bottom}});
  auto& square_image = square.object().AddComponent<platform::Image>();  // tinted with the pure hue
  // The hue is read once, here, so tuning.color must already hold the colour to show; h = 1/3
  // gives pure green.
  square_image.color = platform::ToColor(platform::Hsb{tuning.color.h, 1, 1, 1});
  Overlay(world, square.object(), "Saturation", Gradient(world, "Saturation", platform::kWhite, {1, 1, 1, 0}, false));
  // Black must lie over white: the white layer mixes the hue towards white by 1 - saturation, then
  // this one scales the result by brightness. Red at saturation 0.5 and brightness 0.5 becomes (1,
  // 0.5, 0.5), then (0.5, 0.25, 0.25). In the other order the unsaturated side would stay white at
  // any brightness.
  Overlay(world, square.object(), "Brightness", Gradient(world, "Brightness", platform::kBlack, {0, 0, 0, 0}, true));
  square.object().AddComponent<HSBImageEventHandler>();
  tuning.HSBImage = square_image;
  // Made after both overlays, so that it draws on top of them.
  tuning.ColorSquare = Marker(world, square.object(), "SquareMarker", {0, 1});

  panel.SetActive(false);
  tuning.color_panel = panel;
}

}  // namespace talvyn::content
