/*
 * Builds the shared parts of the garage pages and returns references to them, so that callers can
 * add components or hand pointers to the hub. A page starts as a hidden root that fills the
 * canvas; cards are pinned inside it, and labels and buttons are placed on the cards from the
 * bottom left. Fixed wording is set in English at once and paired with a LangLabel that holds both
 * languages, while buttons carry their command in a MenuButton. MessageCard and ConsoleCard
 * combine these parts into whole cards.
 */
#include "content/garage/page_kit.h"

#include <algorithm>
#include <vector>

#include "content/scenes/ui_build.h"
#include "core/console/talvyn_console.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/menu_button.h"
#include "core/ui/ui_out.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"

namespace talvyn::content::garage_pages {

namespace style = kit::style;
constexpr float kReferenceHeight = 720;  // canvas units: every page is laid out this tall
using platform::Object;
using platform::World;
using platform::typeset::TextAnchor;

Object& PageRoot(World& world, Object& canvas, const char* name) {
  Object& page = world.CreateObject(name, &canvas.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(page);
  // Anchors on opposite corners with a zero size delta make the root follow the canvas at any
  // size, instead of keeping a size of its own.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  // A page slides a little to the left as it fades out, and the next one slides back in from there.
  constexpr float kSlide = 120;  // canvas units
  page.AddComponent<UIOut>().kd = {-kSlide, 0};
  // All pages lie over the same canvas, so each one starts hidden, or they would show on top of
  // one another.
  page.SetActive(false);
  return page;
}

void PinTo(Object& object, glm::vec2 size, const Pin& pin) {
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  // With both anchors on one point the size delta is the size itself. Using that point as the
  // pivot too makes corner meet corner: {1, 0} with offset {-24, 24} puts the object's
  // bottom-right corner 24 units in from its parent's.
  rect.SetAnchors(pin.anchor, pin.anchor);
  rect.SetPivot(pin.anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(pin.offset);
}

Object& Card(World& world, const char* name, Object& parent, glm::vec2 size, const Pin& pin) {
  // The position given here is a placeholder; PinTo replaces it on the next line.
  Object& card = kit::MakePanel(world, name, {parent, {0, 0}, size}).object();
  PinTo(card, size, pin);
  return card;
}

platform::Text& Figure(World& world, const std::string& name, const kit::Spot& spot, int font_size,
                       TextAnchor alignment) {
  platform::Text& text = kit::MakeLabel(world, name, spot, font_size, alignment);
  // Labels let presses through, which matters where one lies over a button, like the "ready again"
  // note on the bonuses page.
  text.raycastTarget = false;
  return text;
}

platform::Text& Say(World& world, const std::string& name, const kit::Spot& spot, int font_size, TextAnchor alignment,
                    Words words) {
  platform::Text& text = Figure(world, name, spot, font_size, alignment);
  text.SetText(words[0]);
  auto& both = text.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  return text;
}

platform::Button& MenuKey(World& world, const std::string& name, const kit::Spot& spot, const std::string& command,
                          Words words, kit::ButtonKind kind) {
  // The label belongs to the button MakeButton returns, so its two languages are attached here and
  // not through Say. Further components can be added through the returned button's object.
  kit::KitButton key = kit::MakeButton(world, name, spot, kind);
  key.label.SetText(words[0]);
  auto& both = key.label.object().AddComponent<LangLabel>();
  both.EN = words[0];
  both.RU = words[1];
  key.button.object().AddComponent<MenuButton>().command = command;
  return key.button;
}

platform::Button& MenuIconKey(World& world, const std::string& name, const kit::Spot& spot, const std::string& command,
                              kit::IconKind icon) {
  platform::Button& button = kit::MakeIconButton(world, name, spot, icon);
  button.object().AddComponent<MenuButton>().command = command;
  return button;
}

// Row 0 sits one gap above the bottom buttons and higher rows follow upwards: kPadding + kTouch +
// kGap, then another kTouch + kGap for each.
float MessageRowY(int row) { return style::kPadding + (row + 1) * (style::kTouch + style::kGap); }

// The text's first character decides how the body is made, so an empty string means "filled later"
// and a null pointer is not allowed.
MessageParts MessageCard(World& world, Object& page, Words caption, Words text, std::initializer_list<MessageKey> keys,
                         int reserved_rows, glm::vec2 size) {
  const glm::vec2 card_size = size;
  const float inner = card_size.x - 2 * style::kPadding;
  // In the middle of the screen, lowered where it would reach up to the title bar.
  const float top_room = kReferenceHeight - kBelowHeader - (kReferenceHeight + card_size.y) / 2;
  // A centred card reaches up to (720 + height) / 2, and the limit is 720 - kBelowHeader. At 560
  // high that is 640 against 624 - kGap, so the card moves down by 16 + kGap. At 360 high the top
  // is at 540 and it stays centred as long as kGap is no more than 84.
  Object& card = Card(world, "Card", page, card_size, {{0.5f, 0.5f}, {0, std::min(0.0f, top_room)}});
  const float caption_top = card_size.y - style::kPadding - 44;
  Say(world, "Caption", {card, {style::kPadding, caption_top}, {inner, 44}}, style::kTitle, TextAnchor::kMiddleLeft,
      caption)
      .settings.fontStyle = platform::FontStyle::kBold;
  const float keys_top = MessageRowY(reserved_rows) - style::kGap;
  // The text fills what is left between the first unreserved row and one gap below the caption.
  // Each reserved row takes kTouch + kGap from its height, with no check that any remains.
  const kit::Spot text_spot{
      card, {style::kPadding, keys_top + style::kGap}, {inner, caption_top - keys_top - 2 * style::kGap}};
  // A card without a text of its own gets it from code (the modal message, the note on adverts).
  platform::Text& body = *text[0] ? Say(world, "Text", text_spot, style::kBody, TextAnchor::kUpperLeft, text)
                                  : Figure(world, "Text", text_spot, style::kBody, TextAnchor::kUpperLeft);
  body.settings.wrap = true;
  const auto count = static_cast<float>(keys.size());
  // The buttons share the inner width with gaps only between them: one key gets all of it, two get
  // (inner - kGap) / 2 each. At least one key is expected.
  const float width = (inner - (count - 1) * style::kGap) / count;
  float x = style::kPadding;
  for (const MessageKey& key : keys) {
    MenuKey(world, key.name, {card, {x, style::kPadding}, {width, style::kTouch}}, key.command, key.words, key.kind);
    x += width + style::kGap;
  }
  return {card, body};
}

void ConsoleCard(World& world, Object& root, const std::vector<std::string>& words) {
  constexpr glm::vec2 kPage{640, 560};
  constexpr float kInputHeight = style::kTouch;
  constexpr float kCaptionHeight = 44;
  Object& page = Card(world, "ConsolePage", root, kPage, {{1, 0}, {-kMargin, kMargin}});
  // Clips the content to the card, so long replies don't spill over the rest of the screen.
  page.AddComponent<platform::RectMask>();
  const float row = kPage.x - 2 * style::kPadding;
  const float caption_y = kPage.y - style::kPadding - kCaptionHeight;
  Say(world, "Caption", {page, {style::kPadding, caption_y}, {row - 160 - style::kGap, kCaptionHeight}},
      style::kHeading, TextAnchor::kMiddleLeft, {"Developer console", "Консоль разработчика"})
      .settings.fontStyle = platform::FontStyle::kBold;
  // The caption above is narrowed by this button's 160 units and a gap. The button's bottom lies
  // 14 units below the caption's, which is why the list's height below is also counted from
  // caption_y - 14.
  MenuKey(world, "ConsoleBack", {page, {kPage.x - style::kPadding - 160, caption_y - 14}, {160, style::kTouch}}, "exit",
          {"Back", "Назад"});

  const float list_bottom = style::kPadding + kInputHeight + style::kGap;
  platform::Text& list =
      Figure(world, "Lines", {page, {style::kPadding, list_bottom}, {row, caption_y - 14 - style::kGap - list_bottom}},
             style::kCaption, TextAnchor::kLowerLeft);  // the newest line stays in sight at the bottom
  kit::KitField field = kit::MakeField(world, "Input", {page, {style::kPadding, style::kPadding}, {row, kInputHeight}});
  // Shows typed text as it is, so that markup in a command isn't taken as formatting.
  field.text.settings.richText = false;
  field.placeholder.SetText("Type a command");
  auto& hint = field.placeholder.object().AddComponent<LangLabel>();
  hint.EN = "Type a command";
  hint.RU = "Введите команду";
  // The console sits on the input field's own object and gets the reply label by pointer, so both
  // have to live as long as the card.
  auto& console = field.field.object().AddComponent<TalvynConsole>();
  console.textList = &list;
  console.vars = words;
}

}  // namespace talvyn::content::garage_pages
