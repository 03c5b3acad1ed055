#pragma once
// Something a canvas draws and a pointer can hit: the base of images and texts.

#include <vector>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/ui/geometry.h"
#include "platform/ui/rect_transform.h"

namespace platform {

class Graphic : public Component {
 public:
  Color color = kWhite;
  bool raycastTarget = true;  // pointers stop here, even where it is fully transparent

  void Awake() override { RectTransform::Of(object()); }
  RectTransform& rectTransform() const { return RectTransform::Of(object()); }

  // A second colour multiplied in, which buttons and other selectables set for their state.
  Color tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // Its quads in its own rectangle's space (rect() coordinates), uncoloured.
  virtual void PopulateMesh(std::vector<UiQuad>& quads) const = 0;
  // Whether a hit at this screen point counts (an image may let its clear pixels through).
  virtual bool IsRaycastLocationValid(glm::vec2 /*screen_point*/) const { return true; }
  // The size layouts give it when they ask; zero when it has no preference.
  virtual glm::vec2 preferredSize() const { return glm::vec2(0); }

 private:
  Color tint_ = kWhite;
};

}  // namespace platform
