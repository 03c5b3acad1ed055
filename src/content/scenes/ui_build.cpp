/*
 * Builds interface objects under a given parent and hands back the component just added, so a
 * caller can go on adjusting it. The builders stack: PlaceRect makes the object and its rectangle,
 * PlacePanel and PlaceLabel add a graphic to that, and PlaceButton and PlaceTitle join them with
 * theme kinds and a two-language label. No state is kept here between calls.
 */
#include "content/scenes/ui_build.h"

#include "core/ui/lang_widgets.h"
#include "core/ui/ui_color_element.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets/button.h"

namespace talvyn::content {

platform::RectTransform& PlaceRect(platform::World& world, const char* name, platform::Object& parent,
                                   glm::vec2 position, glm::vec2 size) {
  platform::Object& object = world.CreateObject(name, &parent.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(object);
  // With both anchors on one point, the parent's size adds nothing to the size delta, so `size` is
  // the plain size in canvas units. The pivot in the same corner makes `position` the offset of
  // the rectangle's own bottom-left corner.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

platform::Image& PlacePanel(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                            glm::vec2 size, platform::Color color) {
  auto& image = PlaceRect(world, name, parent, position, size).object().AddComponent<platform::Image>();
  image.color = color;
  return image;
}

platform::Text& PlaceLabel(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                           glm::vec2 size, int font_size, platform::TextAnchor alignment, platform::Color color) {
  auto& text = PlaceRect(world, name, parent, position, size).object().AddComponent<platform::Text>();
  text.settings.fontSize = font_size;
  text.settings.alignment = alignment;
  text.color = color;
  return text;
}

// Adds a component on every call and does not look for an earlier one, so call it once per object.
void Themed(platform::Object& object, UiColorKind kind) { object.AddComponent<UIColorElement>().UIType = kind; }

namespace {

platform::Text& LabelInBothLanguages(platform::World& world, const char* name, platform::Object& parent, glm::vec2 size,
                                     int font_size, const char* english, const char* russian) {
  // The text is inset by kGap on the left and right: in a button 240 wide it gets 240 - 2 * 16 =
  // 208 units.
  platform::Text& text = PlaceLabel(world, name, parent, {kGap, 0}, {size.x - 2 * kGap, size.y}, font_size,
                                    platform::TextAnchor::kMiddleLeft);
  text.SetText(english);
  auto& words = text.object().AddComponent<LangLabel>();
  words.EN = english;
  words.RU = russian;
  return text;
}

}  // namespace

platform::Button& PlaceButton(platform::World& world, const char* name, platform::Object& parent, glm::vec2 position,
                              glm::vec2 size, const char* english, const char* russian) {
  constexpr int kFontSize = 22;
  platform::Object& object = PlacePanel(world, name, parent, position, size, kPaper).object();
  Themed(object, UiColorKind::uitButton);
  platform::Text& label = LabelInBothLanguages(world, "Label", object, size, kFontSize, english, russian);
  // The shared label helper aligns to the left, which suits the title bar; a button overrides that
  // here.
  label.settings.alignment = platform::TextAnchor::kMiddleCenter;
  label.settings.fontStyle = platform::FontStyle::kBold;
  Themed(label.object(), UiColorKind::uiButtonText);
  return object.AddComponent<platform::Button>();
}

void PlaceTitle(platform::World& world, platform::Object& canvas, const char* english, const char* russian) {
  constexpr glm::vec2 kBar{420, kTitleBarHeight};
  constexpr float kMargin = kScreenMargin;
  platform::Object& bar =
      PlacePanel(world, "TitleBar", canvas, {kMargin, kReferenceScreen.y - kMargin - kBar.y}, kBar, kPaper).object();
  platform::RectTransform& rect = platform::RectTransform::Of(bar);  // stays in the top-left corner
  rect.SetAnchors({0, 1}, {0, 1});
  // The pivot is still the bottom-left corner, so the offset from the top covers the margin and
  // the bar's height: -24 - 72 = -96. On a canvas 720 high that is the same place as the 624 given
  // above; on another height the bar now follows the top edge.
  rect.SetAnchoredPosition({kMargin, -kMargin - kBar.y});
  Themed(bar, UiColorKind::uitPanel);
  constexpr int kTitleSize = 36;
  platform::Text& title = LabelInBothLanguages(world, "Title", bar, kBar, kTitleSize, english, russian);
  title.settings.fontStyle = platform::FontStyle::kBold;
  Themed(title.object(), UiColorKind::uiLogoText);
}

}  // namespace talvyn::content
