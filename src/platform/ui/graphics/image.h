#pragma once
// A picture in a rectangle: stretched, sliced into nine, partly filled (bars, dials), or keeping its
// aspect. Without a sprite it is a plain coloured rectangle.

#include <memory>

#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/image_mesh.h"
#include "platform/ui/graphics/sprite.h"

namespace platform {

class Image : public Graphic {
 public:
  enum class Type { kSimple, kSliced, kFilled };
  using FillMethod = image_mesh::FillMethod;

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::kSimple;
  bool preserveAspect = false;  // simple and filled images
  bool fillCenter = true;       // sliced images
  FillMethod fillMethod = FillMethod::kRadial360;
  int fillOrigin = 0;  // see image_mesh::Filled
  bool fillClockwise = true;
  // With a sprite that can tell its alpha, hits where the alpha is below this do not count; 0: every hit.
  float alphaHitTestMinimumThreshold = 0;

  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);

  // The part of the rectangle the picture covers (smaller than rect() when it keeps its aspect).
  Rect DrawnRect() const;
  // A screen point as fractions of the drawn picture: 0 left or bottom, 1 right or top, outside 0..1
  // beyond it; false, with 0,0, when the point cannot be mapped.
  bool ScreenPointToPicture01(glm::vec2 screen_point, glm::vec2& fraction) const;
  // Sizes the rectangle to the sprite.
  void SetNativeSize();

  void PopulateMesh(std::vector<UiQuad>& quads) const override;
  bool IsRaycastLocationValid(glm::vec2 screen_point) const override;
  glm::vec2 preferredSize() const override { return sprite ? sprite->size() : glm::vec2(0); }

 private:
  float fill_amount_ = 1;
};

}  // namespace platform
