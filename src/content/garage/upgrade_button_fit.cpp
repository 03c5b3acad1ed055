#include "content/garage/upgrade_button_fit.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/ui/drawing/font_text_layout.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_element.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace talvyn::content {

void UpgradeButtonFit::LateUpdate() {
  if (!header || !element) return;
  if (done_ && header->text() == fitted_) return;
  // The fonts open with the first drawn frame; a button laid out before that measures with them too.
  platform::UseFontTextLayout(platform::UiSystem::Of(world()));
  const float text_height = header->PreferredSize(headerWidth / headerScale).y * headerScale;
  fitted_ = header->text();
  done_ = true;
  const float body = std::max(text_height, pictureSide);
  element->preferredHeight = padding + body + priceRow + padding;
  element->minHeight = element->preferredHeight;
  platform::RectTransform& rect = header->rectTransform();
  rect.SetSizeDelta({headerWidth / headerScale, text_height / headerScale});
}

}  // namespace talvyn::content
