/*
 * Draws the rectangle as quads that carry the component's own texture, and can size the rectangle
 * to the texture.
 */
#include "platform/ui/graphics/raw_image.h"

#include "platform/render/texture.h"
#include "platform/ui/graphics/image_mesh.h"

namespace platform {

glm::vec2 RawImage::preferredSize() const {
  if (!texture) return glm::vec2(0);
  // A 200 by 100 texture with a uvRect of 0.5 by 1 gives 100 by 100; abs keeps a mirrored uvRect's
  // negative extent from giving a negative size.
  return glm::vec2(texture->width(), texture->height()) * glm::abs(uvRect.size());
}

void RawImage::SetNativeSize() {
  if (!texture) return;
  const glm::vec2 size = preferredSize();
  RectTransform& rect_transform = rectTransform();
  rect_transform.SetSizeWithCurrentAnchors(RectTransform::Axis::kHorizontal, size.x);
  rect_transform.SetSizeWithCurrentAnchors(RectTransform::Axis::kVertical, size.y);
}

void RawImage::PopulateMesh(std::vector<UiQuad>& quads) const {
  const std::size_t first = quads.size();
  image_mesh::Simple(rectTransform().rect(), uvRect, quads);
  for (std::size_t i = first; i < quads.size(); ++i) quads[i].picture = texture;
}

}  // namespace platform
