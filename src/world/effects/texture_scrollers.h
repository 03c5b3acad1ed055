#pragma once
// Textures that slide across their materials: running water, drifting clouds, a turning belt. Each scroller
// keeps its own offset and writes it into its materials every frame; the material is shared, so every
// surface drawn with it moves together.

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Material;
}

namespace talvyn {

using MaterialList = std::vector<std::shared_ptr<platform::Material>>;

// When an offset starts again: never, once x has run down to -5, or once x has run up to 5.
enum class ScrollWrap { kNever, kAtMinusFive, kAtFive };

// The offset after one step of `step` texture units, started again where `wrap` says.
glm::vec2 AdvanceScroll(glm::vec2 offset, glm::vec2 step, ScrollWrap wrap);

// Three groups of materials, each sliding its own way.
class KorAnimateMaterial : public platform::Component {
 public:
  MaterialList materialsGroup1, materialsGroup2, materialsGroup3;
  glm::vec2 Group1_AnimationDirection{}, Group2_AnimationDirection{}, Group3_AnimationDirection{};  // units/s

  void Update() override;

 private:
  std::array<glm::vec2, 3> offsets_{};
};

// Slides its materials leftwards at a third of a unit a second. The one offset advances once per material,
// so each shows a slightly different phase and the whole moves faster the more materials it holds.
class KorMoveTexture : public platform::Component {
 public:
  MaterialList moveTextureMaterials;

  void Update() override;

 private:
  float offset_ = 0;
};

// Slides a named texture of its materials at `speed`, again once per material.
class KorMoveTexture2D : public platform::Component {
 public:
  MaterialList moveTextureMaterials;
  std::string texture = "_MainTex";
  glm::vec2 speed{};  // texture units per second

  void Update() override;

 private:
  glm::vec2 offset_{};
};

// Slides the picture and the bump map of its own renderer's material.
class MovingTexture : public platform::Component {
 public:
  float speed = 1;  // fiftieths of a texture unit per second, leftwards

  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<platform::Material> material_;
  float offset_ = 0;
};

}  // namespace talvyn
