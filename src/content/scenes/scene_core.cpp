#include "content/scenes/scene_core.h"

#include "content/scenes/themes.h"
#include "content/scenes/ui_build.h"
#include "core/ads/kor_ads.h"
#include "core/ads/video_screen.h"
#include "core/graphics/talvyn_settings.h"
#include "core/helpers/kor_debug.h"
#include "core/ui/fader_ui.h"
#include "core/ui/help_message.h"
#include "core/ui/lang_widgets.h"
#include "core/ui/message_system.h"
#include "core/ui/ui_color_element.h"
#include "core/ui/ui_theme_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content {

namespace {

using platform::Object;
using platform::TextAnchor;
using platform::World;

constexpr int kFaderSortingOrder = 100;  // the fader's canvas draws over every page
constexpr int kVideoSortingOrder = 110;  // a playing video covers even the fader

void Stretch(Object& object) {
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

Object& Canvas(World& world, const char* name, int sorting_order) {
  Object& object = world.CreateObject(name);
  object.AddComponent<platform::Canvas>().sortingOrder = sorting_order;
  auto& scaler = object.AddComponent<platform::CanvasScaler>();
  scaler.uiScaleMode = platform::CanvasScaler::ScaleMode::kScaleWithScreenSize;
  scaler.referenceResolution = kReferenceScreen;
  scaler.matchWidthOrHeight = 1;  // pages keep their height on wide and narrow screens
  return object;
}

// A centred window with a caption, a text and an OK button that closes it; hidden until a message comes.
MessageSystem& AddMessageWindow(World& world, Object& canvas) {
  Object& holder = world.CreateObject("MessageSystem", &canvas.transform());
  Stretch(holder);
  auto& messages = holder.AddComponent<MessageSystem>();

  constexpr glm::vec2 kWindow{600, 300};
  Object& window = PlacePanel(world, "Window", holder, glm::vec2(0), kWindow, {0.1f, 0.12f, 0.16f, 0.96f}).object();
  platform::RectTransform& centred = platform::RectTransform::Of(window);  // in the middle of any screen shape
  centred.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  centred.SetPivot({0.5f, 0.5f});
  Themed(window, UiColorKind::uitPanel);
  const float row = kWindow.x - 2 * kGap;
  messages.Caption =
      &PlaceLabel(world, "Caption", window, {kGap, kWindow.y - kGap - 44}, {row, 44}, 30, TextAnchor::kMiddleCenter);
  messages.Caption->settings.fontStyle = platform::FontStyle::kBold;
  Themed(messages.Caption->object(), UiColorKind::uiLogoText);
  messages.Message = &PlaceLabel(world, "Text", window, {kGap, 96}, {row, 130}, 22, TextAnchor::kMiddleCenter);
  Themed(messages.Message->object(), UiColorKind::uiLogoText);

  Object& buttons = PlaceRect(world, "Buttons", window, {0, kGap}, {kWindow.x, kButtonSize.y}).object();
  platform::Button& ok =
      PlaceButton(world, "OK", buttons, {(kWindow.x - kButtonSize.x) / 2, 0}, kButtonSize, "OK", "ОК");
  platform::Handle<MessageSystem> closer = messages;
  ok.onClick.AddListener([closer] {
    if (closer) closer->Hide();
  });

  messages.background = &window;
  messages.buttonArea = &buttons;
  window.SetActive(false);
  return messages;
}

// How the driver on foot is moved, at the top of the screen and clear of the HUD's buttons. It takes no taps:
// every finger on the screen steers him, and lifting one counts as the player having read it.
void AddOnFootHint(World& world, MessageSystem& messages) {
  constexpr glm::vec2 kHint{760, 84};  // canvas units
  platform::Image& panel =
      PlacePanel(world, "ManInfoPanel", messages.object(), glm::vec2(0), kHint, {0.06f, 0.08f, 0.11f, 0.78f});
  platform::RectTransform& rect = platform::RectTransform::Of(panel.object());
  rect.SetAnchors({0.5f, 1}, {0.5f, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({0, -kScreenMargin});
  panel.raycastTarget = false;
  platform::Text& text = PlaceLabel(world, "Text", panel.object(), {kGap, 0}, {kHint.x - 2 * kGap, kHint.y}, 21,
                                    TextAnchor::kMiddleCenter);
  text.settings.wrap = true;
  text.raycastTarget = false;
  auto& words = text.object().AddComponent<LangLabel>();
  words.EN =
      "Right half of the screen: drag up to walk, further up to run, sideways to turn./n"
      "Left half: drag up or down to look around.";
  words.RU =
      "Правая половина экрана: ведите вверх, чтобы идти, дальше вверх — чтобы бежать, вбок — чтобы "
      "повернуть./nЛевая половина: вверх или вниз — осмотреться.";
  messages.manControlInfoArea = &panel.object();
  panel.object().SetActive(false);
}

// The speech bubble in the top-right corner, clear of the pages on the left; it widens to the left while it
// types. The themes give it its colours.
void AddHelpBubble(World& world, Object& canvas) {
  constexpr glm::vec2 kBubble{260, 48};  // canvas units: the width it opens with, the height it grows to
  constexpr float kMargin = 24;          // canvas units from the screen's edges
  Object& bubble = world.CreateObject(HelpMessage::kObjectName, &canvas.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(bubble);
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.SetSizeDelta(kBubble);
  rect.SetAnchoredPosition({-kMargin, -kMargin});
  bubble.AddComponent<platform::Image>().raycastTarget = false;
  Themed(bubble, UiColorKind::uitSpecPanel);
  Object& text = world.CreateObject("lblMessage", &bubble.transform());
  Stretch(text);
  auto& label = text.AddComponent<platform::Text>();
  label.settings.fontSize = 22;
  label.settings.alignment = TextAnchor::kMiddleCenter;
  label.settings.wrap = false;  // the bubble follows the typed line's width
  label.raycastTarget = false;
  Themed(text, UiColorKind::uiLogoText);
  bubble.AddComponent<HelpMessage>().h = kBubble.y;
}

// Black over the whole screen; it lets taps through, since it is clear once the scene has faded in.
void AddFader(World& world) {
  Object& canvas = Canvas(world, "FaderCanvas", kFaderSortingOrder);
  Object& fader = world.CreateObject(FaderUI::kObjectName, &canvas.transform());
  auto& image = fader.AddComponent<platform::Image>();
  image.color = {0, 0, 0, 1};
  image.raycastTarget = false;
  fader.AddComponent<FaderUI>();
}

// The card that the provider without a network shows its video on: a caption, the reward's promise, a
// progress bar with the seconds left, and a button that closes the video early (and so forgoes the reward).
void AddVideoScreen(World& world) {
  Object& canvas = Canvas(world, "VideoCanvas", kVideoSortingOrder);
  Object& holder = world.CreateObject("VideoScreen", &canvas.transform());
  Stretch(holder);
  auto& screen = holder.AddComponent<VideoScreen>();
  Object& card = world.CreateObject("Card", &holder.transform());
  Stretch(card);
  card.AddComponent<platform::Image>().color = {0.03f, 0.04f, 0.07f, 0.97f};  // takes every tap off the game

  constexpr glm::vec2 kBody{720, 300};  // canvas units
  Object& body = PlaceRect(world, "Body", card, glm::vec2(0), kBody).object();
  platform::RectTransform& centred = platform::RectTransform::Of(body);
  centred.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  centred.SetPivot({0.5f, 0.5f});
  platform::Text& caption =
      PlaceLabel(world, "Caption", body, {0, kBody.y - 64}, {kBody.x, 64}, 44, TextAnchor::kMiddleCenter);
  caption.settings.fontStyle = platform::FontStyle::kBold;
  auto& caption_words = caption.object().AddComponent<LangLabel>();
  caption_words.EN = "Advert";
  caption_words.RU = "Реклама";
  platform::Text& promise =
      PlaceLabel(world, "Promise", body, {0, kBody.y - 130}, {kBody.x, 40}, 24, TextAnchor::kMiddleCenter);
  auto& promise_words = promise.object().AddComponent<LangLabel>();
  promise_words.EN = "Your reward comes when the video ends";
  promise_words.RU = "Награда придёт, когда видео закончится";

  constexpr glm::vec2 kBar{560, 12};  // canvas units
  const glm::vec2 bar_at{(kBody.x - kBar.x) / 2, 110};
  PlacePanel(world, "Track", body, bar_at, kBar, {1, 1, 1, 0.18f});
  platform::Image& fill = PlacePanel(world, "Fill", body, bar_at, kBar, {0.98f, 0.74f, 0.2f, 1});
  screen.fill = platform::RectTransform::Of(fill.object());  // its pivot is its left edge
  screen.countdown = PlaceLabel(world, "Countdown", body, {0, 50}, {kBody.x, 40}, 26, TextAnchor::kMiddleCenter);

  platform::Button& close =
      PlaceButton(world, "btnCloseVideo", body, {(kBody.x - kButtonSize.x) / 2, -40}, kButtonSize, "Close", "Закрыть");
  platform::Handle<VideoScreen> closer = screen;
  close.onClick.AddListener([closer] {
    if (closer) closer->Close();
  });
  screen.card = card;
  card.SetActive(false);
}

void AddServices(World& world) {
  world.CreateObject(UIThemeManager::kObjectName).AddComponent<UIThemeManager>().Themes = GameThemes();
  world.CreateObject("TalvynSettings").AddComponent<TalvynSettings>();
  world.CreateObject("KorDebug").AddComponent<KorDebug>();
  world.CreateObject(KorAds::kObjectName).AddComponent<KorAds>();
}

}  // namespace

Object& BuildSceneCore(World& world) {
  AddServices(world);
  Object& canvas = Canvas(world, "Canvas", 0);
  AddOnFootHint(world, AddMessageWindow(world, canvas));
  AddHelpBubble(world, canvas);
  AddFader(world);
  AddVideoScreen(world);
  return canvas;
}

}  // namespace talvyn::content
