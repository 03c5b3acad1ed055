/*
 * Builds the car settings page once and wires it to the components that run it.
 * BuildCarSettingsPage registers the marker and button templates, makes GarageUpgrades and
 * KorTuning on objects of their own and links both to the hub. The helpers then add the page's
 * layers one by one and store the texts, bars, panels and window they make in those two
 * components, which is how the running screen reaches them. The helpers are called from back to
 * front, because siblings made later are drawn over earlier ones. Nothing here refreshes the page
 * afterwards.
 */
#include "content/garage/upgrade_page.h"

#include <array>
#include <string>
#include <vector>

#include "content/garage/page_kit.h"
#include "content/garage/placement_panels.h"
#include "content/garage/point_title.h"
#include "content/garage/upgrade_templates.h"
#include "content/garage/wheel_offer_sizes.h"
#include "content/garage/wheel_offers.h"
#include "content/kit/sound/effect_sounds.h"
#include "content/kit/widgets/widget_sprites.h"
#include "content/kit/widgets/widgets.h"
#include "content/sounds/sound_clips.h"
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
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using garage_pages::Card;
using garage_pages::kBelowHeader;
using garage_pages::kHeaderHeight;
using garage_pages::kMargin;
using garage_pages::MenuIconKey;
using garage_pages::MenuKey;
using garage_pages::PinTo;
using platform::Object;
using platform::RectTransform;
using platform::World;
using platform::typeset::TextAnchor;

// The order in which the points are considered; the screen shows those the car has parts for.
const std::vector<std::string> kPointOrder = {"Engine", "Intake",  "Manifold",   "Exhaust",    "Gearbox",
                                              "Emotor", "Battery", "Wires",      "Suspension", "Brakes",
                                              "Wheel",  "Xenon",   "Lightening", "Styling"};

constexpr float kListWidth = kUpgradeButtonWidth + 2 * style::kPadding;
constexpr float kTitleHeight = 6 * style::kStep;
// With a step of 8 units this is 368 by 104; the caption line and the row of bars, 32 units each,
// share that height with the padding.
constexpr glm::vec2 kLevelCard{46 * style::kStep, 13 * style::kStep};
constexpr glm::vec2 kBackKey{30 * style::kStep, style::kTouch};
constexpr float kBarWidth = 3 * style::kStep, kBarHeight = 4 * style::kStep;
constexpr glm::vec2 kNeedMoreCard{560, 400};
constexpr float kNeedMorePicture = 160;
constexpr float kGarageTitleBar = 480;  // the width of the garage's title bar with the balances
constexpr int kLevels = 12;             // tuning levels 0 to 11
constexpr std::uint64_t kClickSeed = 7;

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

// With the anchors in the parent's opposite corners, the size delta is the difference from the
// parent's size, so zero makes the rect cover the parent exactly and follow it when the screen
// size changes.
void Stretch(RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

// The tap of the part and wheel buttons.
void AddClickSound(World& world) {
  // The source gets an object of its own in the world, not under the page, so it does not depend
  // on the page being active.
  auto& source = world.CreateObject("click_tuning").AddComponent<platform::AudioSource>();
  source.clip = ToClip("click_tuning", kit::Click(kClickSeed));
}

// Behind everything of the page: the screen area that turns the car and picks the marker nearest a tap.
void AddSelector(World& world, Object& page, GarageUpgrades& screen) {
  RectTransform& area = kit::MakeRect(world, "UpgradePointSelector", {page});
  Stretch(area);
  // The image is invisible, but the area needs a graphic to be hit by touches. It stays a raycast
  // target, unlike the decorative graphics of this page.
  area.object().AddComponent<platform::Image>().color = platform::kClear;
  auto& selector = area.object().AddComponent<UpgradePointSelector>();
  selector.gu = screen;
  // The camera is looked up once, while the page is built. If there is no "Cam" by then, the
  // selector's handle stays empty.
  if (auto* camera = world.Find<CarCamera>("Cam")) selector.cam = *camera;
}

// The markers' layer, over the selector and under the page's panels.
void AddMarkerLayer(World& world, Object& page) {
  // The layer has no graphic of its own, so a touch between two markers falls through to the
  // selector. No reference to it is handed on here; the name is all that identifies it.
  RectTransform& layer = kit::MakeRect(world, "upPtsParent", {page});
  Stretch(layer);
}

// The right-hand column: the point's heading, the hint, and the scrolling list of buttons.
Object& AddPartList(World& world, Object& page, GarageUpgrades& screen) {
  RectTransform& panel = kit::MakeRect(world, "upgradesList", {page, {0, 0}, {kListWidth, 0}});
  // Anchored to the whole right edge, so the height follows the screen while the two offsets fix
  // the width: the right side lies kMargin from the edge and the left side kListWidth further in.
  panel.SetAnchors({1, 0}, {1, 1});
  panel.SetPivot({1, 0.5f});
  panel.SetOffsetMin({-kMargin - kListWidth, kMargin});
  panel.SetOffsetMax({-kMargin, -kBelowHeader});  // under the title bar's row, which reaches it on 4:3 screens
  // This face keeps taking touches, so a drag over the list does not turn the car behind it.
  auto& face = panel.object().AddComponent<platform::Image>();
  face.sprite = kit::FaceSprite(world, kit::Face::kRaised);
  face.type = platform::Image::Type::kSliced;
  Object& column = panel.object();

  RectTransform& heading = kit::MakeRect(world, "Heading", {column, {0, 0}, {kUpgradeButtonWidth, kTitleHeight}});
  PinTo(heading.object(), {kUpgradeButtonWidth, kTitleHeight}, {{0, 1}, {style::kPadding, -style::kGap}});
  platform::Text& title = heading.object().AddComponent<platform::Text>();
  title.settings.fontSize = style::kHeading;
  title.settings.fontStyle = platform::FontStyle::kBold;
  title.settings.alignment = TextAnchor::kMiddleLeft;
  title.settings.wrap = false;
  title.raycastTarget = false;
  title.color = style::kText;

  kit::KitStackList parts = kit::MakeStackList(world, "Parts", column, "Content", kUpgradeButtonWidth);
  RectTransform& list = parts.view;
  list.SetOffsetMin({style::kPadding, style::kPadding});
  // The list starts below the heading: a gap of 16, the title's 48 and a step of 8 put its top 72
  // units under the panel's top.
  list.SetOffsetMax({-style::kPadding, -style::kGap - kTitleHeight - style::kStep});
  // The scrolling content, not the view around it, is what the screen gets for its buttons.
  screen.contentForBtns = parts.content;

  // The hint is a child of the view and not of the content, so it stays in the middle, neither
  // stacked with the buttons nor scrolled with them.
  platform::Text& hint =
      kit::MakeLabel(world, "Hint", {list.object()}, style::kBody, TextAnchor::kMiddleCenter, style::kMuted);
  hint.settings.wrap = true;
  Stretch(hint.rectTransform());
  // The heading and the hint get no text here; PointTitle receives both, together with the screen.
  auto& heading_text = column.AddComponent<PointTitle>();
  heading_text.screen = screen;
  heading_text.title = title;
  heading_text.hint = hint;
  return column;
}

// Bottom left: how far the car is tuned, in ten bars, and how many of its parts are on; under it the way back.
void AddTuningLevel(World& world, Object& page, KorTuning& tuning) {
  Object& card = Card(world, "TuningLevel", page, kLevelCard, {{0, 0}, {kMargin, kMargin + kBackKey.y + style::kGap}});
  // Touches on the card go through to the selector, so the car can be turned from here too. The
  // bars below give up their touches for the same reason.
  card.GetComponent<platform::Image>()->raycastTarget = false;
  const float inner = kLevelCard.x - 2 * style::kPadding;
  const float line = 4 * style::kStep;
  // Spots count from the card's bottom left corner, so the caption's position is worked out down
  // from the top: card height less padding less the line itself.
  platform::Text& label = garage_pages::Figure(
      world, "Installed", {card, {style::kPadding, kLevelCard.y - style::kPadding - line}, {inner, line}}, style::kBody,
      TextAnchor::kMiddleLeft);
  label.settings.fontStyle = platform::FontStyle::kBold;
  label.settings.bestFit = true;  // the Russian caption is long
  label.settings.bestFitMinSize = style::kCaption;
  label.settings.bestFitMaxSize = style::kBody;
  tuning.lbInstalled = label;
  // The step runs from one bar's left edge to the next. Ten bars have nine steps between them, and
  // taking one bar's width off first makes the last bar end exactly at the right padding: at i = 9
  // its left edge is padding + inner - 24.
  const float step = (inner - kBarWidth) / static_cast<float>(KorTuning::kBars - 1);
  for (std::size_t i = 0; i < KorTuning::kBars; ++i) {
    const glm::vec2 at{style::kPadding + step * static_cast<float>(i), style::kPadding};
    // The names count from 1 and the array from 0: "Bar1" is imRates[0] and has the first, green
    // colour.
    RectTransform& bar = kit::MakeRect(world, "Bar" + std::to_string(i + 1), {card, at, {kBarWidth, kBarHeight}});
    auto& image = bar.object().AddComponent<platform::Image>();
    image.sprite = kit::FaceSprite(world, kit::Face::kKnob);
    image.type = platform::Image::Type::kSliced;
    image.raycastTarget = false;
    image.color = kBarColors[i];
    tuning.imRates[i] = image;
  }
  // Sized by the twelve levels and not by the ten bars, with every entry starting at zero.
  tuning.level_corner.assign(kLevels, 0.0f);

  Object& back = MenuKey(world, "BackButton", {page, {0, 0}, kBackKey}, "back_from_more", {"Back", "Назад"}).object();
  // The zero position given to MenuKey is not the final one; PinTo places the key in the corner.
  // The level card's offset includes this key's height and a gap, so a taller key pushes the card
  // up.
  PinTo(back, kBackKey, {{0, 0}, {kMargin, kMargin}});
}

// Beside the garage's title bar: the way to more stars.
void AddStarsKey(World& world, Object& page) {
  Object& key =
      MenuIconKey(world, "GetStarsButton", {page, {0, 0}, glm::vec2(kHeaderHeight)}, "gotostars", kit::IconKind::kStar)
          .object();
  // The garage's title bar is not part of this page, so its width is repeated in kGarageTitleBar.
  // The key starts one gap after it, 496 units right of the margin, and has to move if that bar
  // changes.
  PinTo(key, glm::vec2(kHeaderHeight), {{0, 1}, {kMargin + kGarageTitleBar + style::kGap, -kMargin}});
}

// The wheel offset and ride height panels, shown with their points.
void AddPlacementPanels(World& world, Object& page, GarageUpgrades& screen) {
  screen.et_panel = BuildPlacementPanel(world, page, PlacementPanel::kWheelOffset);
  screen.sh_panel = BuildPlacementPanel(world, page, PlacementPanel::kRideHeight);
}

// The window that offers what the player lacks for stars; it covers the list while it is open.
void AddNeedMore(World& world, Object& page, KorTuning& tuning) {
  Object& card = Card(world, "wndNeedMore", page, kNeedMoreCard, {{0.5f, 0.5f}, {0, 0}});
  const float inner = kNeedMoreCard.x - 2 * style::kPadding;
  // The fitter on the picture fits it into its direct parent, so the picture needs this square
  // frame. Placed straight in the card, it would spread over the text and the keys. At an aspect
  // ratio of 2 it comes out 160 by 80.
  Object& frame = kit::MakeRect(world, "PictureFrame", {card}).object();
  PinTo(frame, glm::vec2(kNeedMorePicture), {{0.5f, 1}, {0, -style::kPadding}});
  RectTransform& picture = kit::MakeRect(world, "Picture", {frame});
  Stretch(picture);
  tuning.needMoreImage = picture.object().AddComponent<platform::RawImage>();
  tuning.needMoreImage->raycastTarget = false;
  picture.object().AddComponent<platform::AspectRatioFitter>().aspectMode =
      platform::AspectRatioFitter::Mode::kFitInParent;
  // From the bottom up the card holds padding, keys, padding, text, padding, the picture of 160
  // and padding again. The text gets what is left of the 400 units, so a larger picture or taller
  // keys shrink it.
  const float text_bottom = style::kTouch + 2 * style::kPadding;
  platform::Text& text =
      garage_pages::Figure(world, "Text",
                           {card,
                            {style::kPadding, text_bottom},
                            {inner, kNeedMoreCard.y - text_bottom - kNeedMorePicture - 2 * style::kPadding}},
                           style::kBody, TextAnchor::kMiddleCenter);
  text.settings.wrap = true;
  tuning.needMoreTxt = text;
  // Two keys and the gap between them fill the inner width exactly.
  const float key_width = (inner - style::kGap) / 2;
  // Both keys of the window reuse the action names of the page's own keys, "gotostars" and
  // "back_from_more", so a change in how either action is handled affects both places.
  MenuKey(world, "GetStars", {card, {style::kPadding, style::kPadding}, {key_width, style::kTouch}}, "gotostars",
          {"Get stars", "Получить звёзды"}, kit::ButtonKind::kMain);
  MenuKey(world, "Back",
          {card, {style::kPadding + key_width + style::kGap, style::kPadding}, {key_width, style::kTouch}},
          "back_from_more", {"Back", "Назад"});
  tuning.wndNeedMore = card;
  // Hidden only after it is filled and stored; KorTuning holds the handle through which it can be
  // shown.
  card.SetActive(false);
}

}  // namespace

void BuildCarSettingsPage(World& world, Object& page, garage& hub) {
  // Comes first so that the templates exist before the screen can ask for a marker or a button.
  RegisterUpgradeTemplates(world);
  // The two objects that run the screen stand beside the page and not under it, so hiding the page
  // does not deactivate them.
  Object& screen_object = world.CreateObject("garageUpgrades");
  auto& screen = screen_object.AddComponent<GarageUpgrades>();
  screen.upgrades = kPointOrder;
  auto& sizes = screen_object.AddComponent<WheelOfferSizes>();
  sizes.screen = screen;
  sizes.hub = hub;
  screen.g = hub;
  // Without a result from the table the screen keeps its own wheelUpgrades. The offers read here
  // have no radius yet; WheelOfferSizes sets it once a car stands in the garage.
  if (auto offers = ReadWheelOffers()) screen.wheelUpgrades = std::move(*offers);
  Object& tuning_object = world.CreateObject("Tuning");
  auto& tuning = tuning_object.AddComponent<KorTuning>();
  tuning.g = hub;
  // The theme manager is optional here: when none is found, the handle is left as it is.
  if (auto* themes = world.Find<UIThemeManager>(UIThemeManager::kObjectName)) tuning.themeManager = *themes;
  hub.gu = &screen;
  // The hub's tuning entry is the TuningScreenLink, not KorTuning itself; the two share one
  // object.
  hub.tuning = &tuning_object.AddComponent<TuningScreenLink>();
  AddClickSound(world);

  // The order of these calls is the layering. The selector must stay first, or it would take the
  // touches meant for markers and panels, and the "need more" window last, or the list would cover
  // it.
  AddSelector(world, page, screen);
  AddMarkerLayer(world, page);
  tuning.upgradesList = AddPartList(world, page, screen);
  AddTuningLevel(world, page, tuning);
  AddStarsKey(world, page);
  AddPlacementPanels(world, page, screen);
  AddNeedMore(world, page, tuning);
}

}  // namespace talvyn::content
