#pragma once
// Scenery is built from kit shapes, each painted one colour and set in place in a mesh shared by many, most
// of them in the frame of the road beside them.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/mesh/mesh_data.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content {

inline void AddPainted(kit::MeshData& into, kit::MeshData part, const glm::mat4& where, const platform::Color& colour) {
  kit::PaintVertices(part, colour);
  kit::Append(into, kit::Transformed(std::move(part), where));
}

// A matrix that stands a part at `at`, turned to the road's frame and `yaw` more.
inline glm::mat4 Frame(glm::vec3 at, glm::vec3 forward, float yaw = 0) {
  const glm::vec3 f = glm::normalize(glm::vec3(forward.x, 0, forward.z));
  const glm::vec3 r{f.z, 0, -f.x};
  glm::mat4 m(1);
  m[0] = glm::vec4(r, 0);
  m[1] = glm::vec4(0, 1, 0, 0);
  m[2] = glm::vec4(f, 0);
  m[3] = glm::vec4(at, 1);
  return m * glm::rotate(glm::mat4(1), glm::radians(yaw), glm::vec3(0, 1, 0));
}

// A box with its bottom at `bottom` (local).
inline void AddBox(kit::MeshData& into, const glm::mat4& where, glm::vec3 bottom, glm::vec3 size,
                   const platform::Color& colour) {
  AddPainted(into, kit::Box(size), where * glm::translate(glm::mat4(1), bottom + glm::vec3(0, 0.5f * size.y, 0)),
             colour);
}

}  // namespace talvyn::content
