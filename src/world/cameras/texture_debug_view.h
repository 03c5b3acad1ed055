#pragma once
// A debug view for building scenes: two render textures (what a mirror's or a reflection's camera draws, say)
// shown down the screen's right edge, each in a square, drawn through a material of the view's own.

#include <memory>

#include "platform/scene/component.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

namespace talvyn {

class SimpleTextureDrawing : public platform::Component {
 public:
  static constexpr float kSquare = 300;     // px, each picture's edge
  static constexpr float kFirstTop = -2;    // px below the screen's top edge: a little above it
  static constexpr float kSecondTop = 302;  // px

  std::shared_ptr<platform::Texture> texture1, texture2;
  // A picture pass that reads "_MainTex"; without one the textures show as they are.
  std::shared_ptr<platform::Material> material;

  void Update() override;
};

}  // namespace talvyn
