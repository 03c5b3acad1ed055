#include "content/garage/upgrade_page.h"

#include <array>
#include <string>

#include "content/garage/point_title.h"
#include "content/garage/upgrade_templates.h"
#include "content/kit/sound/effect_sounds.h"
#include "content/kit/widgets/widget_sprites.h"
#include "content/kit/widgets/widgets.h"
#include "content/sounds/sound_clips.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/menu_button.h"
#include "core/ui/ui_theme_manager.h"
#include "garage/hub/garage.h"
#include "garage/tuning/kor_tuning.h"
#include "garage/tuning/tuning_screen_link.h"
#include "garage/upgrades/garage_upgrades.h"
#include "garage/upgrades/upgrade_point_selector.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using kit::Spot;
using platform::Object;
using platform::RectTransform;
using platform::World;
using platform::typeset::TextAnchor;

// The order in which the points are considered; the screen shows those the car has parts for.
const std::vector<std::string> kPointOrder = {"Engine", "Intake",  "Manifold",   "Exhaust",    "Gearbox",
                                              "Emotor", "Battery", "Wires",      "Suspension", "Brakes",
                                              "Wheel",  "Xenon",   "Lightening", "Styling"};

constexpr float kMargin = 3 * style::kStep;                                // from the screen's edges
constexpr float kTopBar = 3 * style::kStep + style::kTouch + style::kGap;  // the page's top bar and the gap under it
constexpr float kListPanelWidth = kUpgradeButtonWidth + 2 * style::kPadding;
constexpr float kTitleHeight = 6 * style::kStep;
constexpr float kLevelPanelWidth = 46 * style::kStep;
constexpr float kLevelPanelHeight = 13 * style::kStep;
constexpr float kBarWidth = 3 * style::kStep, kBarHeight = 4 * style::kStep;
constexpr glm::vec2 kNeedMoreWindow{560, 400};

// The ten bars run from green to red, like a rev counter's scale.
constexpr std::array<platform::Color, KorTuning::kBars> kBarColors{{
    {0.3f, 0.8f, 0.35f, 1},
    {0.42f, 0.82f, 0.3f, 1},
    {0.55f, 0.84f, 0.27f, 1},
    {0.68f, 0.85f, 0.24f, 1},
    {0.8f, 0.84f, 0.2f, 1},
    {0.92f, 0.8f, 0.18f, 1},
    {0.97f, 0.68f, 0.15f, 1},
    {0.97f, 0.55f, 0.13f, 1},
    {0.95f, 0.4f, 0.12f, 1},
    {0.92f, 0.24f, 0.12f, 1},
}};
constexpr int kLevels = 12;  // tuning levels 0 to 11
constexpr std::uint64_t kClickSeed = 7;

// A kit button that sends `command` to the garage, its label in the player's language.
void MenuCommandButton(World& world, const std::string& name, const Spot& spot, const char* command,
                       std::array<const char*, 2> label, kit::ButtonKind kind = kit::ButtonKind::kPlain) {
  kit::KitButton button = kit::MakeButton(world, name, spot, kind);
  auto& words = button.label.object().AddComponent<LangLabel>();
  words.EN = label[0];
  words.RU = label[1];
  button.button.object().AddComponent<MenuButton>().command = command;
}

void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

// A rectangle pinned to one corner of its parent: `anchor` is that corner (0 or 1 on each axis), `offset` its
// distance in from the corner.
RectTransform& Pinned(World& world, const std::string& name, Object& parent, glm::vec2 anchor, glm::vec2 offset,
                      glm::vec2 size) {
  RectTransform& rect = kit::MakeRect(world, name, {parent, {0, 0}, size});
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  const glm::vec2 inward = 1.0f - 2.0f * anchor;  // +1 from a left or bottom corner, -1 from a right or top one
  rect.SetAnchoredPosition(offset * inward);
  return rect;
}

platform::Image& Face(World& world, RectTransform& rect, kit::Face face) {
  auto& image = rect.object().AddComponent<platform::Image>();
  image.sprite = kit::FaceSprite(world, face);
  image.type = platform::Image::Type::kSliced;
  return image;
}

// The tap of the part and wheel buttons.
void AddClickSound(World& world) {
  auto& source = world.CreateObject("click_tuning").AddComponent<platform::AudioSource>();
  source.clip = ToClip("click_tuning", kit::Click(kClickSeed));
  source.playOnAwake = false;
}

void AddSelector(World& world, Object& page, GarageUpgrades& screen) {
  RectTransform& area = kit::MakeRect(world, "UpgradePointSelector", {page});
  Stretch(area);
  area.object().AddComponent<platform::Image>().color = platform::kClear;
  auto& selector = area.object().AddComponent<UpgradePointSelector>();
  selector.gu = screen;
  if (auto* camera = world.Find<CarCamera>("Cam")) selector.cam = *camera;
}

void AddMarkerLayer(World& world, Object& page) {
  RectTransform& layer = kit::MakeRect(world, "upPtsParent", {page});
  Stretch(layer);
}

// The label of one balance in the top bar: its sign and its number.
platform::Text& Balance(World& world, Object& bar, float x, kit::IconKind icon, platform::Color color) {
  const float side = 4 * style::kStep;
  platform::Image& sign = kit::MakeRect(world, "Sign", {bar, {x, (style::kTouch - side) / 2}, {side, side}})
                              .object()
                              .AddComponent<platform::Image>();
  sign.sprite = kit::IconSprite(world, icon);
  sign.preserveAspect = true;
  sign.raycastTarget = false;
  sign.color = color;
  platform::Text& value =
      kit::MakeLabel(world, "Value", {bar, {x + side + style::kStep, 0}, {15 * style::kStep, style::kTouch}},
                     style::kHeading, TextAnchor::kMiddleLeft, color);
  value.settings.fontStyle = platform::FontStyle::kBold;
  return value;
}

// Along the top: the way back to the menu, the page's name, and the stage points and stars to spend, with
// the way to more stars.
void AddTopBar(World& world, Object& page, garage* hub) {
  RectTransform& back = Pinned(world, "Back", page, {0, 1}, {kMargin, kMargin}, glm::vec2(style::kTouch));
  platform::Button& back_button =
      kit::MakeIconButton(world, "BackButton", {back.object(), {0, 0}, glm::vec2(style::kTouch)}, kit::IconKind::kBack);
  back_button.object().AddComponent<MenuButton>().command = "back_from_more";
  RectTransform& name = Pinned(world, "PageTitle", page, {0, 1}, {kMargin + style::kTouch + style::kGap, kMargin},
                               {40 * style::kStep, style::kTouch});
  platform::Text& title = name.object().AddComponent<platform::Text>();
  title.settings.fontSize = style::kTitle;
  title.settings.fontStyle = platform::FontStyle::kBold;
  title.settings.alignment = TextAnchor::kMiddleLeft;
  title.settings.wrap = false;
  title.raycastTarget = false;
  auto& words = name.object().AddComponent<LangLabel>();
  words.EN = "Tuning";
  words.RU = "Тюнинг";

  constexpr float kBarWidth = 44 * style::kStep;
  RectTransform& bar = Pinned(world, "Balances", page, {1, 1}, {kMargin, kMargin}, {kBarWidth, style::kTouch});
  Face(world, bar, kit::Face::kPanel).raycastTarget = false;
  platform::Text& stage = Balance(world, bar.object(), style::kGap, kit::IconKind::kFlag, style::kText);
  platform::Text& stars = Balance(world, bar.object(), 20 * style::kStep, kit::IconKind::kStar, style::kAccent);
  platform::Button& more =
      kit::MakeIconButton(world, "MoreStars", {bar.object(), {kBarWidth - style::kTouch, 0}, glm::vec2(style::kTouch)},
                          kit::IconKind::kStar);
  more.object().AddComponent<MenuButton>().command = "gotostars";
  if (!hub) return;
  hub->exps.push_back(&stage);
  hub->stars.ratings.push_back(&stars);
}

// The right-hand column: the point's heading, the hint, and the scrolling list of buttons.
Object& AddPartList(World& world, Object& page, GarageUpgrades& screen) {
  RectTransform& panel = kit::MakeRect(world, "upgradesList", {page, {0, 0}, {kListPanelWidth, 0}});
  panel.SetAnchors({1, 0}, {1, 1});
  panel.SetPivot({1, 0.5f});
  panel.SetOffsetMin({-kMargin - kListPanelWidth, kMargin});
  panel.SetOffsetMax({-kMargin, -kTopBar});
  Face(world, panel, kit::Face::kRaised);
  Object& column = panel.object();

  RectTransform& heading =
      Pinned(world, "Heading", column, {0, 1}, {style::kPadding, style::kGap}, {kUpgradeButtonWidth, kTitleHeight});
  platform::Text& title = heading.object().AddComponent<platform::Text>();
  title.settings.fontSize = style::kHeading;
  title.settings.fontStyle = platform::FontStyle::kBold;
  title.settings.alignment = TextAnchor::kMiddleLeft;
  title.settings.wrap = false;
  title.raycastTarget = false;
  title.color = style::kText;

  RectTransform& list_rect = kit::MakeRect(world, "Parts", {column});
  list_rect.SetAnchors({0, 0}, {1, 1});
  list_rect.SetOffsetMin({style::kPadding, style::kPadding});
  list_rect.SetOffsetMax({-style::kPadding, -style::kGap - kTitleHeight - style::kStep});
  list_rect.object().AddComponent<platform::Image>().color = platform::kClear;
  list_rect.object().AddComponent<platform::RectMask>();
  auto& scroll = list_rect.object().AddComponent<platform::ScrollRect>();
  scroll.horizontal = false;
  scroll.movementType = platform::ScrollRect::MovementType::kElastic;
  RectTransform& content = kit::MakeRect(world, "Content", {list_rect.object(), {0, 0}, {kUpgradeButtonWidth, 0}});
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  content.SetAnchoredPosition({0, 0});
  auto& stack = content.object().AddComponent<platform::VerticalLayoutGroup>();
  stack.spacing = style::kStep;
  stack.childControlWidth = true;
  stack.childControlHeight = true;
  stack.childForceExpandHeight = false;
  content.object().AddComponent<platform::ContentSizeFitter>().verticalFit =
      platform::ContentSizeFitter::Fit::kPreferredSize;
  scroll.content = &content;
  screen.contentForBtns = content.object();

  platform::Text& hint =
      kit::MakeLabel(world, "Hint", {list_rect.object()}, style::kBody, TextAnchor::kMiddleCenter, style::kMuted);
  hint.settings.wrap = true;
  Stretch(hint.rectTransform());
  auto& heading_text = column.AddComponent<PointTitle>();
  heading_text.screen = screen;
  heading_text.title = title;
  heading_text.hint = hint;
  return column;
}

// Bottom left: how far the car is tuned, in ten bars, and how many of its parts are on.
void AddTuningLevel(World& world, Object& page, KorTuning& tuning) {
  RectTransform& panel =
      Pinned(world, "TuningLevel", page, {0, 0}, {kMargin, kMargin}, {kLevelPanelWidth, kLevelPanelHeight});
  Face(world, panel, kit::Face::kPanel).raycastTarget = false;
  const float inner = kLevelPanelWidth - 2 * style::kPadding;
  platform::Text& label = kit::MakeLabel(world, "Installed",
                                         {panel.object(),
                                          {style::kPadding, kLevelPanelHeight - style::kPadding - 4 * style::kStep},
                                          {inner, 4 * style::kStep}},
                                         style::kBody, TextAnchor::kMiddleLeft);
  label.settings.fontStyle = platform::FontStyle::kBold;
  tuning.lbInstalled = label;
  const float step = (inner - kBarWidth) / static_cast<float>(KorTuning::kBars - 1);
  for (std::size_t i = 0; i < KorTuning::kBars; ++i) {
    RectTransform& bar = kit::MakeRect(
        world, "Bar" + std::to_string(i + 1),
        {panel.object(), {style::kPadding + step * static_cast<float>(i), style::kPadding}, {kBarWidth, kBarHeight}});
    platform::Image& image = Face(world, bar, kit::Face::kKnob);
    image.raycastTarget = false;
    image.color = kBarColors[i];
    tuning.imRates[i] = image;
  }
  tuning.level_corner.assign(kLevels, 0.0f);
}

// The window that offers what the player lacks for stars; it covers the list while it is open.
void AddNeedMore(World& world, Object& page, KorTuning& tuning) {
  RectTransform& window = kit::MakeRect(world, "wndNeedMore", {page, {0, 0}, kNeedMoreWindow});
  window.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  window.SetPivot({0.5f, 0.5f});
  window.SetAnchoredPosition({0, 0});
  Face(world, window, kit::Face::kPanel);
  Object& body = window.object();
  const float inner = kNeedMoreWindow.x - 2 * style::kPadding;
  RectTransform& frame = Pinned(world, "PictureFrame", body, {0.5f, 1}, {0, style::kPadding}, {160, 160});
  frame.SetPivot({0.5f, 1});
  RectTransform& picture = kit::MakeRect(world, "Picture", {frame.object()});
  Stretch(picture);
  tuning.needMoreImage = picture.object().AddComponent<platform::RawImage>();
  tuning.needMoreImage->raycastTarget = false;
  picture.object().AddComponent<platform::AspectRatioFitter>().aspectMode =
      platform::AspectRatioFitter::Mode::kFitInParent;
  platform::Text& text =
      kit::MakeLabel(world, "Text", {body, {style::kPadding, style::kTouch + 2 * style::kPadding}, {inner, 120}},
                     style::kBody, TextAnchor::kMiddleCenter);
  text.settings.wrap = true;
  tuning.needMoreTxt = text;
  const float button_width = (inner - style::kGap) / 2;
  MenuCommandButton(world, "GetStars", {body, {style::kPadding, style::kPadding}, {button_width, style::kTouch}},
                    "gotostars", {"Get stars", "Получить звёзды"}, kit::ButtonKind::kMain);
  MenuCommandButton(
      world, "Back",
      {body, {style::kPadding + button_width + style::kGap, style::kPadding}, {button_width, style::kTouch}},
      "back_from_more", {"Back", "Назад"});
  tuning.wndNeedMore = body;
  body.SetActive(false);
}

}  // namespace

void BuildCarSettingsPage(World& world, Object& page) {
  RegisterUpgradeTemplates(world);
  auto& screen = world.CreateObject("garageUpgrades").AddComponent<GarageUpgrades>();
  screen.upgrades = kPointOrder;
  platform::Object& tuning_object = world.CreateObject("Tuning");
  auto& tuning = tuning_object.AddComponent<KorTuning>();
  auto& tuning_link = tuning_object.AddComponent<TuningScreenLink>();
  AddClickSound(world);
  if (auto* hub = world.Find<garage>(garage::kObjectName)) {
    hub->gu = &screen;
    hub->tuning = &tuning_link;
    tuning.g = *hub;
  }
  if (auto* themes = world.Find<UIThemeManager>(UIThemeManager::kObjectName)) tuning.themeManager = *themes;

  AddSelector(world, page, screen);
  AddTopBar(world, page, world.Find<garage>(garage::kObjectName));
  AddMarkerLayer(world, page);
  tuning.upgradesList = AddPartList(world, page, screen);
  AddTuningLevel(world, page, tuning);
  AddNeedMore(world, page, tuning);
}

}  // namespace talvyn::content
