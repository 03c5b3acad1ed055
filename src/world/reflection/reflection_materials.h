#pragma once
// A car's shiny materials mirror the place they are driven in: each takes the scene's reflection cubemap
// when the car starts, and every frame their reflection is tinted by the sunlight and the ambient light, so
// that what the paint and glass mirror darkens at dusk and goes dim at night. With the live mirror camera
// switched off, the rear-view mirror shows the scene's cubemap instead.

#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

struct ReflectionMaterial {
  std::shared_ptr<platform::Material> material;
  platform::Color ReflectionColor{1, 1, 1, 1};  // the material's own tint of what it mirrors
};

class ReflectionMaterials : public platform::Component {
 public:
  std::vector<ReflectionMaterial> materials;        // glossy: the scene's sharp cubemap
  std::vector<ReflectionMaterial> smoothMaterials;  // satin: the blurred "_low" one
  std::vector<ReflectionMaterial> duoMaterials;     // the fixed "Cubemaps/garage_duo"; never tinted
  platform::Color calculated_ReflectColor{1, 1, 1, 1};
  platform::Handle<platform::MeshRenderer> mirror;
  bool simple_mirror = false;  // the stored "mirror" is 0: the mirror shows the cubemap, not a camera
  // The tint given to materials that a car's paint swaps in later (see Follow()).
  platform::Color followedReflectionColor{1, 1, 1, 1};

  void Start() override;
  void Update() override;

  // Tints `material` from now on as a glossy one, with followedReflectionColor; the cubemap stays as its
  // owner chose. Materials that only this list still holds are let go.
  void Follow(std::shared_ptr<platform::Material> material);

  // The tint of a reflection under this sunlight and ambient light.
  static platform::Color Tint(platform::Color sun, platform::Color ambient, platform::Color own);

  const std::shared_ptr<platform::Texture>& sceneCubemap() const { return cube_; }
  const std::shared_ptr<platform::Material>& mirrorMaterial() const { return mirror_material_; }

 private:
  std::shared_ptr<platform::Texture> LoadCube(const std::string& path) const;
  void SetUpSimpleMirror();

  platform::Handle<platform::Light> sun_;
  std::shared_ptr<platform::Texture> cube_;
  std::shared_ptr<platform::Material> mirror_material_;
};

}  // namespace talvyn
