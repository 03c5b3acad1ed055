#pragma once
// A touch-control scheme: which element kinds the HUD shows and where each sits. The schemes are scene data;
// the player picks one by number.

#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "core/helpers/control_element_type.h"
#include "platform/scene/handle.h"
#include "platform/ui/geometry.h"

namespace platform {
class RectTransform;
}

namespace talvyn {

struct ControlElement {
  using ceType = talvyn::ceType;

  // The corner of `Anchor` that an anchored element is placed from.
  static constexpr glm::vec2 kBottomLeft{0, 0}, kTopLeft{0, 1}, kTopRight{1, 1}, kBottomRight{1, 0};

  ceType type = ceType::ceAccelerator;
  // x, y: the place as fractions of the HUD canvas (or offsets from the anchor's corner, in the same unit);
  // width, height: the element's pivot, 0..1 each.
  platform::Rect position{0, 0, 0.5f, 0.5f};
  float efficiency = 1;
  float transparency = 0.3f;  // carried by the data; the elements take the stored opacity instead
  platform::Handle<platform::RectTransform> Anchor;
  glm::vec2 AnchorPos{0, 0};
};

struct ControlScheme {
  std::string name;
  std::vector<ControlElement> element;
  std::string descriptionEn, descriptionRu;
};

}  // namespace talvyn
