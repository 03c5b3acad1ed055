/*
 * Runs a message bubble that grows in height, types its text, stays, and fades out on request.
 * ShowMessage stamps the start time and sets the first mode; Update then runs the step of the
 * current mode, and each step moves the mode on once its time is up. Deactivate can start the fade
 * from any mode but hidden or already fading. Colours are recomputed from stored base colours and
 * one factor, so fading never accumulates.
 */
#include "core/ui/help_message.h"

#include "platform/scene/world.h"
#include "platform/text/utf8.h"
#include "platform/ui/drawing/font_text_layout.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/graphics/text_layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace talvyn {

namespace {
constexpr const char* kLabelObject = "lblMessage";
constexpr float kOpenSeconds = 0.8f;      // s, the height grows
constexpr float kTypingEndsAfter = 10;    // s after the show
constexpr float kSecondsPerChar = 0.08f;  // s
constexpr float kTextMargin = 20;         // px of bubble beyond the typed text
constexpr float kFadeSeconds = 0.5f;      // s
constexpr float kFadePerSecond = 1 / kFadeSeconds;

platform::Color Faded(platform::Color color, float factor) {
  color.a *= factor;
  return color;
}
}  // namespace

float HelpMessage::now() const { return static_cast<float>(world().time().time); }

void HelpMessage::Awake() {
  if (platform::Transform* child = transform().Find(kLabelObject))
    label = child->object().GetComponent<platform::Text>();
  image = GetComponent<platform::Image>();
  w = platform::RectTransform::Of(object()).rect().width;
  // The scene's width is kept as the starting width before the bubble is collapsed to no height.
  SetSize(w, 0);
}

void HelpMessage::SetSize(float width, float height) {
  platform::RectTransform& rect = platform::RectTransform::Of(object());
  rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::kHorizontal, width);
  rect.SetSizeWithCurrentAnchors(platform::RectTransform::Axis::kVertical, height);
}

void HelpMessage::ShowMessage(const std::string& text) {
  if (label) label->SetText("");
  message = text;
  // Counted in characters, not bytes, so that it matches visiblechars when letters take several
  // bytes.
  allchars = static_cast<int>(platform::CharacterCount(text));
  visiblechars = 0;
  StartMessageTime = now();
  mode = HelpMessageMode::ammOpen;
  // Has to follow the mode change: a bubble that was hidden or fading gets its full colours back
  // only in the new mode.
  ApplyColors();
}

void HelpMessage::Deactivate() {
  // A second call during the fade must not restart its clock, or the bubble would brighten again.
  if (mode == HelpMessageMode::ammHidden || mode == HelpMessageMode::ammDeactivate) return;
  startDeactivationTime = now();
  mode = HelpMessageMode::ammDeactivate;
}

void HelpMessage::OnUpdatedImageColor(platform::Color color) {
  startImageColor = color;
  // Applied through the current factor, so a colour changed during a fade does not interrupt it.
  ApplyColors();
}

void HelpMessage::OnUpdatedLabelColor(platform::Color color) {
  startLabelColor = color;
  ApplyColors();
}

void HelpMessage::Update() {
  switch (mode) {
    case HelpMessageMode::ammOpen:
      Open();
      break;
    case HelpMessageMode::ammTypeText:
      TypeText();
      break;
    case HelpMessageMode::ammDeactivate:
      FadeOut();
      break;
    case HelpMessageMode::ammStay:
    case HelpMessageMode::ammHidden:
      break;
  }
}

// The width starts at the scene's; a bubble shown again opens from nothing once more.
void HelpMessage::Open() {
  MessageShowingTime = now() - StartMessageTime;
  if (MessageShowingTime < kOpenSeconds) {
    // At 0.2 s of the 0.8 s the bubble has a quarter of its height.
    SetSize(w, h * MessageShowingTime / kOpenSeconds);
  } else {
    mode = HelpMessageMode::ammTypeText;
  }
}

void HelpMessage::TypeText() {
  MessageShowingTime = now() - StartMessageTime;
  // Typing has the time from 0.8 s to 10 s, enough for about 115 characters; a longer text stays
  // at what was typed by then.
  if (MessageShowingTime < kOpenSeconds || MessageShowingTime >= kTypingEndsAfter) {
    mode = HelpMessageMode::ammStay;
    return;
  }
  if (visiblechars >= allchars) return;
  // At most one character is added per frame, so a low frame rate types more slowly.
  if (now() - lastCharPlusTime > kSecondsPerChar) {
    ++visiblechars;
    if (label) label->SetText(platform::Substring(message, 0, static_cast<std::size_t>(visiblechars)));
    lastCharPlusTime = now();
  }
  if (!label) return;
  platform::RectTransform& rect = platform::RectTransform::Of(object());
  const float target = CalculateTextWidth(*label, label->text()) + kTextMargin;
  const float width = rect.rect().width;
  // Closes half the remaining gap each frame, as in 100, 150, 175 towards 200, and never narrows
  // the bubble.
  if (width < target) SetSize(width + (target - width) / 2, rect.rect().height);
}

void HelpMessage::FadeOut() {
  // Colours come before the mode change; in the last pass the factor is already 0, so hiding
  // causes no jump.
  ApplyColors();
  if (now() - startDeactivationTime > kFadeSeconds) {
    mode = HelpMessageMode::ammHidden;
    MessageShowingTime = -1;
  }
}

void HelpMessage::ApplyColors() {
  float factor = 1;
  if (mode == HelpMessageMode::ammHidden) factor = 0;
  if (mode == HelpMessageMode::ammDeactivate) {
    const float passed = now() - startDeactivationTime;
    // After 0.25 s the factor is 1 - 2 * 0.25 = 0.5; past the end it is held at 0 instead of going
    // negative.
    factor = passed > kFadeSeconds ? 0 : 1 - kFadePerSecond * passed;
  }
  if (image) image->color = Faded(startImageColor, factor);
  if (label) label->color = Faded(startLabelColor, factor);
}

// The fonts open with the first drawn frame; a bubble that types before it (or in a run that draws only now and
// then) measures with them too.
const platform::TextLayout* HelpMessage::Layout() const {
  platform::UiSystem& ui = platform::UiSystem::Of(world());
  platform::UseFontTextLayout(ui);
  return ui.textLayout();
}

float HelpMessage::CalculateTextWidth(const platform::Text& text_label, const std::string& text) const {
  const platform::TextLayout* layout = Layout();
  if (!layout) return 0;
  platform::TextSettings unwrapped = text_label.settings;
  // Wrapping is turned off on a copy of the settings, so the result is the full width of the text
  // and the label itself is unchanged.
  unwrapped.wrap = false;
  return layout->Layout(text, unwrapped, glm::vec2(0)).size.x;
}

float HelpMessage::CalculateLineHeight(const platform::Text& text_label) const {
  const platform::TextLayout* layout = Layout();
  if (!layout) return 0;
  const glm::vec2 half_extents = platform::RectTransform::Of(text_label.object()).rect().size() / 2.0f;
  return layout->Layout("A", text_label.settings, half_extents).size.y;
}

}  // namespace talvyn
