/*
 * Puts low-poly figures together from painted parts and hangs the finished meshes on bones. Blobs
 * and pieces are placed, coloured and appended to one growing mesh; a bone then carries such a
 * mesh as a child object with a shared material. Meshes and materials are kept in the world's
 * resources by path, so the first maker registered for a path serves later callers too.
 */
#include "content/props/figure_parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {

glm::mat4 FigureAt(glm::vec3 position, glm::vec3 scale) {
  return glm::scale(glm::translate(glm::mat4(1), position), scale);
}

void FigureBlob(kit::MeshData& into, glm::vec3 position, glm::vec3 r, platform::Color colour, const glm::mat4& turn,
                int segments, int rings) {
  // Read from right to left: the unit ball is stretched, then turned, then moved. So `r` counts
  // along the ball's own axes: radii {1, 2, 1} with a quarter turn about x give a ball that is
  // long in z.
  kit::MeshData part = kit::Transformed(kit::Sphere(1, segments, rings), FigureAt(position) * turn * FigureAt({}, r));
  kit::PaintVertices(part, colour);
  kit::Append(into, part);
}

void FigurePiece(kit::MeshData& into, kit::MeshData part, const glm::mat4& placement, platform::Color colour) {
  kit::Transform(part, placement);
  kit::PaintVertices(part, colour);
  kit::Append(into, part);
}

std::shared_ptr<platform::Material> FigureMaterial(platform::World& world, const char* path) {
  auto& resources = world.resources();
  if (!resources.HasAsset<platform::Material>(path)) {
    auto shader = SharedShader(world, "lit");
    resources.AddAsset<platform::Material>(path, [shader] {
      auto material = std::make_shared<platform::Material>(shader);
      material->EnableKeyword("VERTEX_COLOR");
      return material;
    });
  }
  return resources.Load<platform::Material>(path);
}

platform::Object& FigureBone(platform::Object& parent, const char* name, glm::vec3 at, const std::string& mesh_path,
                             kit::MeshData (*make)(), const std::shared_ptr<platform::Material>& material) {
  platform::World& world = parent.world();
  platform::Object& bone = world.CreateObject(name, &parent.transform());
  bone.transform().SetLocalPosition(at);
  if (!world.resources().HasAsset<platform::Mesh>(mesh_path)) {
    // The maker holds `name` as a bare pointer, so the string must outlive it, as a literal does.
    world.resources().AddAsset<platform::Mesh>(mesh_path, [make, name] { return kit::ToMesh(make(), name); });
  }
  auto& renderer = bone.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = world.resources().Load<platform::Mesh>(mesh_path);
  renderer.SetSharedMaterial(material);
  return bone;
}

}  // namespace talvyn::content
