/*
 * Keeps a renderer's material slots and tells listeners when it comes into or goes out of view.
 * own_ runs parallel to materials_ and records which slots may be edited without touching other
 * renderers, so both change together. OnEnable and OnDisable put the renderer in its world's
 * RenderScene and take it out.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace platform {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  own_.assign(materials_.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    own_.push_back(false);
  } else {
    materials_.front() = std::move(material);
    own_.front() = false;
  }
}

// Copies a slot at most once, so repeated calls return the same material. The copy has its own
// values but still shares the shader. Empty slots stay empty.
void MeshRenderer::MakeOwn(std::size_t index) {
  if (own_[index] || !materials_[index]) return;
  materials_[index] = std::make_shared<Material>(*materials_[index]);
  materials_[index]->SetName(materials_[index]->name() + " (Instance)");
  own_[index] = true;
}

std::shared_ptr<Material> MeshRenderer::material() {
  if (materials_.empty()) return nullptr;
  MakeOwn(0);
  return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
  return materials_;
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  // Marked as owned without copying: later calls to materials() return these very objects.
  own_.assign(materials_.size(), true);
}

Bounds MeshRenderer::bounds() const {
  if (!sharedMesh) return {transform().position(), glm::vec3(0)};
  return sharedMesh->bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::SettleVisibility() {
  bool was = visible_;
  visible_ = drawn_;
  // The mark is cleared for the next frame before any listener runs. A renderer drawn in two
  // frames running notifies nobody in the second.
  drawn_ = false;
  if (visible_ == was) return;
  for (VisibilityListener* listener : object().GetComponents<VisibilityListener>()) {
    if (visible_) {
      listener->OnBecameVisible();
    } else {
      listener->OnBecameInvisible();
    }
  }
}

void MeshRenderer::OnEnable() { RenderScene::Of(world()).Add(*this); }
void MeshRenderer::OnDisable() {
  RenderScene::Of(world()).Remove(*this);
  // A renderer that stops drawing is no longer seen.
  drawn_ = false;
  SettleVisibility();
}

}  // namespace platform
