#pragma once
// Scenery is built from kit shapes, each painted one colour and set in place in a mesh shared by many.

#include <glm/glm.hpp>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::content {

inline void AddPainted(kit::MeshData& into, kit::MeshData part, const glm::mat4& where, const platform::Color& colour) {
  kit::PaintVertices(part, colour);
  kit::Append(into, kit::Transformed(std::move(part), where));
}

}  // namespace talvyn::content
