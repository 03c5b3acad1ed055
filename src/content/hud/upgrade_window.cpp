/*
 * Builds the window in code and registers what its rows need: a button template and two sounds
 * generated on request. PlaceUpgradeWindow makes the panel, title and scrolling list, then gives
 * the list to the wndUpgrades component and the window to the MessageSystem. No rows are created
 * here; BuildButton describes one row, and its tap goes to UpgradeButton::OnClick. The row's
 * layout is derived from the constants below, so the picture, the two texts and the row height
 * change together.
 */
#include "content/hud/upgrade_window.h"

#include "content/garage/page_kit.h"
#include "content/kit/sound/interface_sounds.h"
#include "content/kit/widgets/widget_sprites.h"
#include "content/kit/widgets/widgets.h"
#include "content/sounds/sound_clips.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/message_system.h"
#include "garage/level_upgrades/level_upgrade_button.h"
#include "garage/level_upgrades/wnd_upgrades.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content {

namespace {

namespace style = kit::style;
using level_upgrades::UpgradeButton;
using level_upgrades::wndUpgrades;
using platform::Object;
using platform::RectTransform;
using platform::World;
using platform::typeset::TextAnchor;

constexpr float kWindowWidth = 420;  // canvas units
constexpr float kInner = kWindowWidth - 2 * style::kGap;
constexpr float kTitleBlock = 88;  // canvas units: the title and the line under it
constexpr float kRowPadding = style::kStep;
constexpr float kRowHeight = UpgradeButton::kIconBox + 2 * kRowPadding;
// From the left: padding, the picture's square, padding again, then a gap. The text width takes
// off one more gap, which keeps the text clear of the row's right edge.
constexpr float kTextLeft = UpgradeButton::kIconBox + 2 * kRowPadding + style::kGap;
constexpr float kTextWidth = kInner - kTextLeft - style::kGap;
constexpr float kCaptionHeight = 60;

// A label whose text the player's language picks.
platform::Text& Say(World& world, const char* name, const kit::Spot& spot, int size, garage_pages::Words words,
                    platform::Color colour) {
  platform::Text& text = kit::MakeLabel(world, name, spot, size, TextAnchor::kMiddleLeft, colour);
  auto& both = text.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  // Called after both languages are set, so the label has its text from the start.
  both.UpdateText();
  return text;
}

void BuildButton(Object& root) {
  World& world = root.world();
  RectTransform& rect = RectTransform::Of(root);
  rect.SetSizeDelta({kInner, kRowHeight});
  auto& face = root.AddComponent<platform::Image>();
  face.sprite = kit::FaceSprite(world, kit::Face::kRaised);
  face.type = platform::Image::Type::kSliced;
  auto& clickable = root.AddComponent<platform::Button>();
  clickable.targetGraphic = &face;
  auto& element = root.AddComponent<platform::LayoutElement>();
  // The row states its size here as well as in its rect, so that a layout that arranges the rows
  // can read it.
  element.preferredWidth = kInner;
  element.preferredHeight = kRowHeight;
  auto& button = root.AddComponent<UpgradeButton>();
  // The listener keeps a handle instead of a reference and tests it first, so a tap does nothing
  // once the UpgradeButton is gone.
  clickable.onClick.AddListener([tapped = platform::Handle<UpgradeButton>(button)] {
    if (tapped) tapped->OnClick();
  });

  // The picture, fitted into its square on the left.
  const glm::vec2 box(UpgradeButton::kIconBox);
  Object& frame = kit::MakeRect(world, "IconBox", {root, glm::vec2(kRowPadding), box}).object();
  RectTransform& icon = kit::MakeRect(world, "Icon", {frame});
  // Anchors and pivot are all at the centre, so the picture stays centred in its square if its
  // size is changed to suit its proportions.
  icon.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetAnchoredPosition({0, 0});
  icon.SetSizeDelta(box);
  button.icon = icon.object().AddComponent<platform::RawImage>();
  // Keeps the picture out of the pointer's hit test, so that a tap on it reaches the button's face
  // behind.
  button.icon->raycastTarget = false;

  // The caption takes the top 60 units inside the padding and the state line takes the rest, so
  // the two meet without overlapping. The rest comes to kIconBox - 60, so kIconBox has to stay
  // well above kCaptionHeight for the state line to have room.
  platform::Text& caption = kit::MakeLabel(
      world, "Caption", {root, {kTextLeft, kRowHeight - kRowPadding - kCaptionHeight}, {kTextWidth, kCaptionHeight}},
      style::kBody, TextAnchor::kMiddleLeft);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  caption.settings.wrap = true;
  caption.settings.bestFit = true;  // some titles run to two lines
  caption.settings.bestFitMinSize = style::kCaption;
  caption.settings.bestFitMaxSize = style::kBody;
  button.labelCaption = caption;
  platform::Text& state = kit::MakeLabel(
      world, "State", {root, {kTextLeft, kRowPadding}, {kTextWidth, kRowHeight - 2 * kRowPadding - kCaptionHeight}},
      style::kCaption, TextAnchor::kMiddleLeft, style::kAccent);
  state.settings.wrap = true;
  button.labelState = state;
}

// The scrolling column of buttons under the title; it follows the window's height.
Object& AddList(World& world, Object& window) {
  kit::KitStackList list = kit::MakeStackList(world, "List", window, "UpgradeButtonsList", kInner);
  list.view.SetOffsetMin({style::kGap, style::kGap});
  list.view.SetOffsetMax({-style::kGap, -kTitleBlock});
  return list.content;
}

// The generator is a template argument, so the stored factory captures nothing but the path. It
// keeps the pointer and not the characters, so the path must outlive the registration, as a string
// constant does.
template <auto kMake>
void AddClip(World& world, const char* path) {
  world.resources().AddAsset<platform::AudioClip>(
      path, [path] { return std::const_pointer_cast<platform::AudioClip>(ToClip(path, kMake())); });
}

}  // namespace

void RegisterUpgradeWindow(World& world) {
  world.resources().AddTemplate(UpgradeButton::kTemplate, BuildButton);
  AddClip<[] { return kit::PartFitted(); }>(world, UpgradeButton::kFittedSound);
  AddClip<[] { return kit::Refused(); }>(world, UpgradeButton::kRefusedSound);
}

void PlaceUpgradeWindow(World& world) {
  // The template stands for the sounds too, since all three are registered together. This happens
  // before the search for the message window, so they are available even when no window can be
  // built.
  if (!world.resources().FindTemplate(UpgradeButton::kTemplate)) RegisterUpgradeWindow(world);
  auto* messages = world.Find<MessageSystem>("MessageSystem");
  if (!messages) return;
  // On the left, so that both pedals stay free on every screen shape while the car rolls into the bay.
  RectTransform& rect = kit::MakeRect(world, "wndUpgrades", {messages->object(), {0, 0}, {kWindowWidth, 0}});
  // Anchored and pivoted at the middle of the left edge. The height starts at 0, and whatever
  // height is set later spreads evenly above and below the middle of the screen.
  rect.SetAnchors({0, 0.5f}, {0, 0.5f});
  rect.SetPivot({0, 0.5f});
  rect.SetAnchoredPosition({garage_pages::kMargin, 0});
  Object& window = rect.object();
  window.transform().SetSiblingIndex(0);  // under the message window's own card
  auto& face = window.AddComponent<platform::Image>();
  face.sprite = kit::FaceSprite(world, kit::Face::kPanel);
  face.type = platform::Image::Type::kSliced;

  Object& title = kit::MakeRect(world, "Title", {window, {0, 0}, {kInner, kTitleBlock}}).object();
  // Pinned by the top left corner, so the title stays at the top when the window's height changes.
  garage_pages::PinTo(title, {kInner, kTitleBlock}, {{0, 1}, {style::kGap, 0}});
  // The heading fills 40 to 80 of the title block's 88 units, counted from the bottom, which
  // leaves 8 free above it.
  platform::Text& heading = Say(world, "Heading", {title, {0, kTitleBlock - 48}, {kInner, 40}}, style::kHeading,
                                {"Tuning bay", "Тюнинг-бокс"}, style::kText);
  heading.settings.fontStyle = platform::FontStyle::kBold;
  platform::Text& note = Say(
      world, "Note", {title, {0, 0}, {kInner, 44}}, style::kCaption,
      {"Tap a part to fit or remove it, free of charge", "Нажмите на деталь, чтобы поставить или снять её бесплатно"},
      style::kMuted);
  note.settings.wrap = true;

  auto& upgrades = window.AddComponent<wndUpgrades>();
  upgrades.UpgradeButtonsList = AddList(world, window);
  // The window is hidden only after its list is linked, and this reference is how the message
  // window reaches it to show it.
  messages->wndUpgrades = &window;
  window.SetActive(false);
}

}  // namespace talvyn::content
