/*
 * Takes the colour of its kind from the theme manager and writes it to the first graphic found on
 * the object: an Image, else a Text, else a RawImage. The graphics of a HelpMessage are left to
 * the bubble, which is handed the colour instead. The manager is looked up until found and then
 * kept.
 */
#include "core/ui/ui_color_element.h"

#include "core/ui/help_message.h"
#include "core/ui/ui_theme_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

namespace {
constexpr platform::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr float kOpaqueEnough = 0.98f;  // alpha

platform::Color WithAlpha(platform::Color color, float alpha) {
  color.a = alpha;
  return color;
}
}  // namespace

void UIColorElement::FindManager() {
  if (!manager) manager = world().Find<UIThemeManager>(UIThemeManager::kObjectName);
}

void UIColorElement::Start() {
  FindManager();
  UpdateColor();
}

// The forced value wins over hiding. With hiding on, a theme alpha of 0.9 gives 0, while 0.98 or
// more is used as it is.
float UIColorElement::ImageAlpha(const platform::Color& color) const {
  if (force_image_transparency) return transparency;
  if (HideWhenHasTransparency && color.a < kOpaqueEnough) return 0;
  return color.a;
}

// A page that has never been shown has not woken its elements, so a theme change may reach one without a manager.
void UIColorElement::UpdateColor() {
  FindManager();
  if (!manager) return;
  const platform::Color color = isGray ? kGray : manager->GetColor(UIType);
  if (auto* image = GetComponent<platform::Image>()) {
    if (auto* bubble = GetComponent<HelpMessage>()) {
      // The bubble gets this element's own transparency as alpha, whatever the theme's alpha or
      // the hiding flag says.
      bubble->OnUpdatedImageColor(WithAlpha(color, transparency));
      return;
    }
    image->color = WithAlpha(color, ImageAlpha(color));
    return;
  }
  if (auto* text = GetComponent<platform::Text>()) {
    // The bubble's label sits on a child object, so HelpMessage is looked for on the parent.
    platform::Transform* parent = transform().parent();
    if (auto* bubble = parent ? parent->object().GetComponent<HelpMessage>() : nullptr) {
      bubble->OnUpdatedLabelColor(WithAlpha(color, transparency));
      return;
    }
    text->color = color;
    return;
  }
  if (auto* image = GetComponent<platform::RawImage>()) image->color = color;
}

}  // namespace talvyn
