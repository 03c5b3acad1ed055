/*
 * Parks the pages off screen when the canvas wakes; a page with UIPageAlignToScreen moves itself
 * to its anchored origin shortly after it is enabled.
 */
#include "core/ui/ui_pages.h"

#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {
constexpr glm::vec2 kOffScreen{-2000, -2000};  // px
constexpr float kPlaceDelay = 0.01f;           // s after enabling
}  // namespace

void UIPageHidden::Awake() {
  for (platform::Object* page : pages) {
    if (page) platform::RectTransform::Of(*page).SetAnchoredPosition(kOffScreen);
  }
}

void UIPageHidden::Show(platform::Object& page, bool shown) { page.SetActive(shown); }

void UIPageAlignToScreen::OnEnable() {
  enabled_time_ = static_cast<float>(world().time().time);
  placed_ = false;
}

void UIPageAlignToScreen::FixedUpdate() {
  // placed_ limits the move to one per enabling, so later changes of position are left alone until
  // OnEnable clears it.
  if (placed_ || world().time().time - enabled_time_ <= kPlaceDelay) return;
  platform::RectTransform::Of(object()).SetAnchoredPosition(glm::vec2(0));
  placed_ = true;
}

}  // namespace talvyn
