/*
 * Builds the HUD's two templates, each by a function that receives an empty root object and fills
 * it. RegisterHudDialogs only stores these builders under their template names. The evacuation
 * dialog is laid out from the window's top and bottom edges towards the middle, and its buttons
 * call the MsgEvacuator on the root. The chat line hands its text, rectangle and padding to a
 * UserMessage component.
 */
#include "content/hud/hud_dialogs.h"

#include "content/hud/hud_pictures.h"
#include "content/scenes/ui_build.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/ui_color_element.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "world/hud/msg_evacuator.h"
#include "world/hud/user_message.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::World;

constexpr glm::vec2 kWindow{640, 370};  // canvas units
constexpr float kIcon = 72;             // canvas units
constexpr glm::vec2 kLinePadding{32, 14};
constexpr int kChatFontSize = 22;

// Gives a label both languages and shows the English at once. The object must already have a Text,
// which is dereferenced without a test; the callers pass objects made by PlaceLabel.
platform::Text& Words(Object& object, const char* english, const char* russian) {
  auto& words = object.AddComponent<LangLabel>();
  words.EN = english;
  words.RU = russian;
  auto& text = *object.GetComponent<platform::Text>();
  text.SetText(english);
  return text;
}

// A dimmed screen with a window in its middle: what the video does and two buttons.
void BuildEvacuator(World& world, Object& root) {
  platform::RectTransform& screen = platform::RectTransform::Of(root);
  screen.SetAnchors({0, 0}, {1, 1});
  screen.SetSizeDelta({0, 0});
  root.AddComponent<platform::Image>().color = {0, 0, 0, 0.45f};  // and it takes every touch
  // On the root rather than the window, so that the dialog's component sits on the object that the
  // template hands out and covers the screen.
  auto& evacuator = root.AddComponent<MsgEvacuator>();

  Object& window = PlacePanel(world, "Window", root, glm::vec2(0), kWindow, {0.1f, 0.12f, 0.16f, 0.96f}).object();
  platform::RectTransform& centred = platform::RectTransform::Of(window);
  // PlacePanel is given a zero position, so moving both the anchors and the pivot to the middle
  // centres the window on any screen size.
  centred.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  centred.SetPivot({0.5f, 0.5f});
  Themed(window, UiColorKind::uitPanel);
  // The width left inside the window with one gap on either side; the caption and the text both
  // use it.
  const float row = kWindow.x - 2 * kGap;
  // The HUD's evacuation symbol, so that the dialog is plainly about that button.
  auto& icon = PlacePanel(world, "Icon", window, {(kWindow.x - kIcon) / 2, kWindow.y - kGap - kIcon}, {kIcon, kIcon},
                          platform::kWhite);
  // The sprite is asked for at the icon's own 72 units, so it is drawn for this size and not
  // scaled from the HUD button's.
  icon.sprite = HudSprite(world, HudPicture::kEvacuate, kIcon, kIcon);
  icon.raycastTarget = false;
  // Positions count up from the window's bottom, so the top of the caption is the window's height
  // less the icon and the gaps above and below it: 370 - 72 = 298, less two gaps.
  const float caption_top = kWindow.y - 2 * kGap - kIcon;
  platform::Text& caption = PlaceLabel(world, "Caption", window, {kGap, caption_top - 48}, {row, 48}, 30,
                                       platform::TextAnchor::kMiddleCenter);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  Words(caption.object(), "Back onto the road", "Вернуться на дорогу");
  Themed(caption.object(), UiColorKind::uiLogoText);
  // The text takes whatever height remains between the buttons with their gaps and the 48-unit
  // caption. A taller button or icon therefore shrinks the text's box instead of overlapping it.
  const float text_bottom = kButtonSize.y + 2 * kGap;
  platform::Text& text = PlaceLabel(world, "Text", window, {kGap, text_bottom}, {row, caption_top - 48 - text_bottom},
                                    24, platform::TextAnchor::kMiddleCenter);
  Words(text.object(), "Watch a short video, and the tow truck puts your car back on the road.",
        "Посмотрите короткое видео, и эвакуатор вернёт машину на дорогу.");
  Themed(text.object(), UiColorKind::uiLogoText);

  // Centres the pair of buttons with one gap between them: what the two widths and the gap leave
  // of 640 is split evenly between the sides.
  const float left = (kWindow.x - 2 * kButtonSize.x - kGap) / 2;
  platform::Button& close = PlaceButton(world, "btnClose", window, {left, kGap}, kButtonSize, "Not now", "Не сейчас");
  // The way out is the quieter of the two.
  close.object().GetComponent<UIColorElement>()->UIType = UiColorKind::uitReliefDown;
  // The label's colour kind changes together with the button's, so that the words suit the quieter
  // background. A button without a child called "Label" just skips this.
  if (platform::Transform* label = close.transform().Find("Label")) {
    label->object().GetComponent<UIColorElement>()->UIType = UiColorKind::uiLogoText;
  }
  platform::Button& watch = PlaceButton(world, "btnWatch", window, {left + kButtonSize.x + kGap, kGap}, kButtonSize,
                                        "Watch the video", "Смотреть видео");
  // The button listeners hold a handle and test it, so a click after the dialog is gone does
  // nothing.
  platform::Handle<MsgEvacuator> dialog = evacuator;
  close.onClick.AddListener([dialog] {
    if (dialog) dialog->OnExitButtonPressed();
  });
  watch.onClick.AddListener([dialog] {
    if (dialog) dialog->OnViewAdButtonPressed();
  });
}

// A line of the room chat on a dark strip that fits it.
void BuildUserMessage(World& world, Object& root) {
  platform::RectTransform& rect = platform::RectTransform::Of(root);
  rect.SetSizeDelta({200, 40});
  auto& strip = root.AddComponent<platform::Image>();
  strip.color = {0.06f, 0.08f, 0.11f, 0.7f};
  strip.raycastTarget = false;
  Object& words = world.CreateObject("Text", &root.transform());
  platform::RectTransform& inside = platform::RectTransform::Of(words);
  inside.SetAnchors({0, 0}, {1, 1});
  // With stretched anchors a negative delta makes the text smaller than its strip: 200 by 40 less
  // 32 by 14 leaves 168 by 26. The same padding goes to the UserMessage below, so the two agree.
  inside.SetSizeDelta({-kLinePadding.x, -kLinePadding.y});
  auto& text = words.AddComponent<platform::Text>();
  text.settings.fontSize = kChatFontSize;
  text.settings.alignment = platform::TextAnchor::kMiddleLeft;
  text.settings.richText = true;
  text.raycastTarget = false;
  text.color = kPaper;
  auto& line = root.AddComponent<UserMessage>();
  line.text = text;
  line.background = rect;
  line.padding = kLinePadding;
}

}  // namespace

// The builders run later, whenever a template is used, and hold the world by reference; it must
// still exist then.
void RegisterHudDialogs(World& world) {
  world.resources().AddTemplate("GUI/msgEvacuator", [&world](Object& root) { BuildEvacuator(world, root); });
  world.resources().AddTemplate("GUI/UserMessage", [&world](Object& root) { BuildUserMessage(world, root); });
}

}  // namespace talvyn::content
