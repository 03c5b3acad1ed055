/*
 * Scrolls textures by adding a step to a stored offset each frame and writing it to the materials.
 * Every scroller here goes through AdvanceScroll and differs in its step, its wrap rule and the
 * texture properties it sets.
 */
#include "world/effects/texture_scrollers.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr float kWrapLimit = 5;               // texture units
constexpr float kMoveTextureRate = -1.f / 3;  // units per second
constexpr float kMovingTextureScale = -1.f / 50;

void SetOffsets(const MaterialList& materials, const char* property, glm::vec2 offset) {
  for (const auto& material : materials) {
    if (material) material->SetTextureOffset(property, offset);
  }
}

}  // namespace

// The wrap looks at x alone: kAtMinusFive clears x and leaves y, while kAtFive clears both. It
// resets to 0 and drops the overshoot, so -4.99 with a step of -0.02 gives 0, not -0.01. Five is a
// whole number of texture widths, so on a repeating texture the jump hardly shows.
glm::vec2 AdvanceScroll(glm::vec2 offset, glm::vec2 step, ScrollWrap wrap) {
  offset += step;
  if (wrap == ScrollWrap::kAtMinusFive && offset.x <= -kWrapLimit) offset.x = 0;
  if (wrap == ScrollWrap::kAtFive && offset.x >= kWrapLimit) offset = {0, 0};
  return offset;
}

void KorAnimateMaterial::Update() {
  const float dt = world().time().deltaTime;
  const std::array<const MaterialList*, 3> groups{&materialsGroup1, &materialsGroup2, &materialsGroup3};
  const std::array<glm::vec2, 3> directions{Group1_AnimationDirection, Group2_AnimationDirection,
                                            Group3_AnimationDirection};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // One offset per group, so the materials within a group stay aligned with each other.
    offsets_[i] = AdvanceScroll(offsets_[i], directions[i] * dt, ScrollWrap::kNever);
    SetOffsets(*groups[i], "_MainTex", offsets_[i]);
  }
}

void KorMoveTexture::Update() {
  const float step = world().time().deltaTime * kMoveTextureRate;
  for (const auto& material : moveTextureMaterials) {
    // The offset advances once per list entry, empty ones included, so neighbours sit a step
    // apart. With three entries and a 0.03 s frame the step is -0.01 and the offset moves -0.03 in
    // all.
    offset_ = AdvanceScroll({offset_, 0}, {step, 0}, ScrollWrap::kAtMinusFive).x;
    if (material) material->SetTextureOffset("_MainTex", {offset_, 0});
  }
}

void KorMoveTexture2D::Update() {
  const glm::vec2 step = speed * world().time().deltaTime;
  for (const auto& material : moveTextureMaterials) {
    offset_ = AdvanceScroll(offset_, step, ScrollWrap::kAtFive);
    if (material) material->SetTextureOffset(texture, offset_);
  }
}

void MovingTexture::Start() {
  if (auto* renderer = GetComponent<platform::MeshRenderer>()) material_ = renderer->sharedMaterial();
}

void MovingTexture::Update() {
  // At speed 1 the offset falls by 0.02 a second and wraps after about 250 s.
  offset_ =
      AdvanceScroll({offset_, 0}, {speed * world().time().deltaTime * kMovingTextureScale, 0}, ScrollWrap::kAtMinusFive)
          .x;
  if (!material_) return;
  material_->SetTextureOffset("_MainTex", {offset_, 0});
  // The same offset as "_MainTex", which keeps the two textures moving together.
  material_->SetTextureOffset("_BumpMap", {offset_, 0});
}

}  // namespace talvyn
