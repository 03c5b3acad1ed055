/*
 * Rewrites the upgrade screen's heading and hint when the chosen point or the language has changed
 * since they were last written.
 */
#include "content/garage/point_title.h"

#include "core/helpers/t4.h"
#include "garage/upgrades/garage_upgrades.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"

namespace talvyn::content {

void PointTitle::LateUpdate() {
  if (!screen) return;
  const std::string& point = screen->current_point;
  const bool english = T4::english();
  // Spares setting the texts every frame. The initial "?" in shown_ makes the first frame count as
  // a change even with no point chosen.
  if (point == shown_ && english == english_) return;
  shown_ = point;
  english_ = english;
  if (title) {
    title->SetText(point.empty() ? T4::LangStr("UPGRADES", "ТЮНИНГ") : T4::GetUpgradePointCaption(point));
  }
  if (hint) {
    hint->object().SetActive(point.empty());
    hint->SetText(T4::LangStr("Tap a point on the car to see its parts. Drag to turn the car.",
                              "Нажмите на точку на машине, чтобы увидеть детали. Тяните, чтобы повернуть машину."));
  }
}

}  // namespace talvyn::content
