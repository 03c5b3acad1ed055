/*
 * Computes an element's world rectangle in two ways, from its corners or from its position and
 * scale, and tests two elements for overlap by the corner version.
 */
#include "core/ui/rect_transform_extensions.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

platform::Rect RectTransformExtensions::GetWorldRect(const platform::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  // Corners (10, 20), (10, 50) and (110, 50) give x 10, y 20, width 100, height 30.
  return {corners[0].x, corners[0].y, std::abs(corners[2].x - corners[0].x), std::abs(corners[1].y - corners[0].y)};
}

platform::Rect RectTransformExtensions::WorldRect(const platform::RectTransform& rect) {
  const glm::vec3 scale = rect.transform().lossyScale();
  const glm::vec2 size = rect.rect().size() * glm::vec2(scale.x, scale.y);
  const glm::vec3 position = rect.transform().position();
  // At x 100 with width 40 and scale 0.5, the width becomes 20 and the left edge 90.
  return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

bool RectTransformExtensions::Overlaps(const platform::RectTransform& a, const platform::RectTransform& b) {
  const platform::Rect first = GetWorldRect(a);
  const platform::Rect second = GetWorldRect(b);
  // Strict on both axes: spans 0 to 10 and 10 to 20 fail, since 10 < 10 is false.
  const auto before = [](glm::vec2 low, glm::vec2 high) { return low.x < high.x && low.y < high.y; };
  return before(first.min(), second.max()) && before(second.min(), first.max());
}

}  // namespace talvyn
