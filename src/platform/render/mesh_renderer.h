#pragma once
// Draws a mesh on its object with one material per submesh. Renderers share their materials until
// material() or materials() is called, which gives this renderer copies of its own.
#include <memory>
#include <vector>

#include "platform/render/bounds.h"
#include "platform/render/lod_group.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

// Components on a renderer's object hear when some camera starts or stops drawing it.
class VisibilityListener {
 public:
  virtual ~VisibilityListener() = default;
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
};

class Camera;

// Components on a renderer's object hear when a camera has chosen to draw it and is about to: the moment to
// draw the pictures it shows of the scene from that camera's point of view (a mirror, the water).
class RenderObjectListener {
 public:
  virtual ~RenderObjectListener() = default;
  virtual void OnWillRenderObject(Camera& camera) = 0;
};

class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  bool castShadows = true;
  bool receiveShadows = true;

  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of its first material (made on first call).
  std::shared_ptr<Material> material();
  // Own copies of all its materials.
  const std::vector<std::shared_ptr<Material>>& materials();
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  // Values for this renderer alone, over its materials' own, without copying the materials (a tree's own
  // colour). Renderers with such values are not drawn together in one instanced call.
  PropertyBlock& properties() { return properties_; }
  const PropertyBlock& properties() const { return properties_; }

  // The mesh's box in the world, at the object's current pose.
  Bounds bounds() const;
  // Whether some camera drew it in the last frame.
  bool isVisible() const { return visible_; }
  // Renderers mark what they draw during a frame and settle it at the frame's end, when listeners hear of
  // changes.
  void MarkDrawn() { drawn_ = true; }
  void SettleVisibility();

  // The detail-level group that decides which cameras draw it, if any (its LodGroup sets this).
  LodGroup* lodGroup() const { return lod_group_.get(); }
  void SetLodGroup(LodGroup* group) { lod_group_ = group; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void MakeOwn(std::size_t index);

  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> own_;  // materials_[i] is this renderer's copy
  PropertyBlock properties_;
  bool visible_ = false;
  bool drawn_ = false;  // this frame
  Handle<LodGroup> lod_group_;
};

}  // namespace platform
