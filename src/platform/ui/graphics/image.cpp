/*
 * Works out which part of the rectangle the picture covers and hands that area, with the sprite's
 * texture coordinates, to the mesh builders. Drawing and the alpha hit test share DrawnRect, so a
 * pointer is tested against the picture as it is placed on screen.
 */
#include "platform/ui/graphics/image.h"

#include "platform/math/scalar.h"

namespace platform {

void Image::SetFillAmount(float amount) { fill_amount_ = Clamp01(amount); }

Rect Image::DrawnRect() const {
  const RectTransform& rect_transform = rectTransform();
  const Rect area = rect_transform.rect();
  if (!sprite || !preserveAspect || type == Type::kSliced) return area;
  return image_mesh::PreserveAspect(area, sprite->rect.size(), rect_transform.pivot());
}

bool Image::ScreenPointToPicture01(glm::vec2 screen_point, glm::vec2& fraction) const {
  glm::vec2 local;
  fraction = glm::vec2(0);
  if (!rectTransform().ScreenPointToLocalPoint(screen_point, local)) return false;
  const Rect drawn = DrawnRect();
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  // Not clamped, so callers can tell a point beyond the picture. With a picture 100 wide starting
  // at x = -50, a local x of 25 gives 0.75.
  fraction = (local - drawn.min()) / drawn.size();
  return true;
}

void Image::SetNativeSize() {
  if (!sprite) return;
  RectTransform& rect_transform = rectTransform();
  rect_transform.SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, sprite->size().x);
  rect_transform.SetSizeWithCurrentAnchors(RectTransform::Axis::kVertical, sprite->size().y);
}

void Image::PopulateMesh(std::vector<UiQuad>& quads) const {
  const Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
  const std::size_t first = quads.size();
  switch (type) {
    case Type::kSimple:
      image_mesh::Simple(DrawnRect(), uv, quads);
      break;
    case Type::kSliced: {
      glm::vec4 border(0), uv_border(0);
      if (sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
        // The same border is needed in two measures: scaled by the sprite's units for positions,
        // and as a fraction of the sprite for texture coordinates. A left border of 10 on a sprite
        // 40 wide gives 0.25.
        border = sprite->border * sprite->unitsPerPixel();
        const glm::vec2 size = sprite->rect.size();
        uv_border = sprite->border / glm::vec4(size.x, size.y, size.x, size.y);
      }
      image_mesh::Sliced(DrawnRect(), uv, border, uv_border, fillCenter, quads);
      break;
    }
    case Type::kFilled:
      image_mesh::Filled(DrawnRect(), uv, fillMethod, fillOrigin, fillClockwise, fill_amount_, quads);
      break;
  }
  if (sprite) {
    // Only the quads added by this call get the texture. Without a sprite the key stays empty and
    // the quads draw plain white.
    for (std::size_t i = first; i < quads.size(); ++i) quads[i].texture = sprite->texture;
  }
}

bool Image::IsRaycastLocationValid(glm::vec2 screen_point) const {
  if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->alphaAt) return true;
  glm::vec2 fraction;
  if (!ScreenPointToPicture01(screen_point, fraction)) return false;
  // With the aspect kept, the rectangle can have margins beside the picture; a point there is
  // inside the rectangle but is no hit.
  if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) return false;
  // The fraction is of the sprite, which may be just a part of its texture, so it is mapped
  // through the sprite's own uv rectangle first.
  return sprite->alphaAt(sprite->uvRect().PointAt(fraction)) >= alphaHitTestMinimumThreshold;
}

}  // namespace platform
