#pragma once
// The pieces that the animals' low-poly figures are made of: balls and shapes painted in one colour each, the
// bones that carry them, and the one vertex-coloured material they share.

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "content/kit/mesh/mesh_data.h"
#include "platform/math/color.h"

namespace platform {
class Material;
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

glm::mat4 FigureAt(glm::vec3 position, glm::vec3 scale = glm::vec3(1));
// A low-poly ball stretched to the radii `r`, placed at `position` (turned by `turn`), in one colour.
void FigureBlob(kit::MeshData& into, glm::vec3 position, glm::vec3 r, platform::Color colour,
                const glm::mat4& turn = glm::mat4(1), int segments = 10, int rings = 6);
// `part` placed and painted in one colour.
void FigurePiece(kit::MeshData& into, kit::MeshData part, const glm::mat4& placement, platform::Color colour);
// The lit, vertex-coloured material of the figures under `path`, made once per world.
std::shared_ptr<platform::Material> FigureMaterial(platform::World& world, const char* path);
// A bone named `name` under `parent` at `at`, drawing the mesh that `make` builds, kept under `mesh_path`.
platform::Object& FigureBone(platform::Object& parent, const char* name, glm::vec3 at, const std::string& mesh_path,
                             kit::MeshData (*make)(), const std::shared_ptr<platform::Material>& material);

}  // namespace talvyn::content
