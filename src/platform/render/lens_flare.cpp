#include "platform/render/lens_flare.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

// One card around the object's origin; the shader spreads its corners (uv2) in the camera's plane.
std::shared_ptr<Mesh> Card() {
  auto mesh = std::make_shared<Mesh>("flare");
  mesh->SetVertices(std::vector<glm::vec3>(4, glm::vec3(0)));
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetUv2({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  // Room for the largest glow, so culling does not drop it early.
  mesh->SetBounds({glm::vec3(0), glm::vec3(4)});
  return mesh;
}

}  // namespace

void LensFlare::Awake() {
  auto& renderer = object().AddComponent<MeshRenderer>();
  renderer.sharedMesh = Card();
  renderer.castShadows = false;
}

void LensFlare::Start() {
  if (!material) return;
  own_ = std::make_shared<Material>(*material);
  GetComponent<MeshRenderer>()->SetMaterials({own_});
}

void LensFlare::LateUpdate() {
  if (!own_) return;
  float strength = std::max(brightness, 0.f);
  own_->SetColor({color.r * strength, color.g * strength, color.b * strength, color.a});
  static const int glow_size = PropertyToId("_Size");
  own_->SetFloat(glow_size, size * std::min(strength, 2.f));
}

}  // namespace platform
