/*
 * Keeps the vertex arrays in step while meshes are built, moved, joined and thinned out. All five
 * arrays share one index, so any operation that adds or removes vertices must treat them alike.
 * Triangles refer to vertices by that index, which is why joining shifts the indices and thinning
 * renumbers them.
 */
#include "content/kit/mesh/mesh_data.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <utility>

namespace talvyn::kit {
namespace {

void ReverseWinding(MeshData& mesh) {
  for (Submesh& submesh : mesh.submeshes) {
    for (std::size_t i = 0; i + 2 < submesh.indices.size(); i += 3)
      std::swap(submesh.indices[i + 1], submesh.indices[i + 2]);
  }
}

}  // namespace

int MeshData::TriangleCount() const {
  int count = 0;
  for (const Submesh& submesh : submeshes) count += static_cast<int>(submesh.indices.size() / 3);
  return count;
}

std::uint32_t MeshData::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv,
                                  const platform::Color& colour) {
  positions.push_back(position);
  normals.push_back(normal);
  // A zero tangent stands in until a real one is set; Transform leaves it alone.
  tangents.emplace_back(0.0f, 0.0f, 0.0f, 1.0f);
  uvs.push_back(uv);
  colours.push_back(colour);
  return static_cast<std::uint32_t>(positions.size() - 1);
}

// The submesh must be 0 or more. Growing the list can move it, so a reference from an earlier call
// may no longer hold.
std::vector<std::uint32_t>& MeshData::Indices(int submesh) {
  if (static_cast<int>(submeshes.size()) <= submesh) submeshes.resize(submesh + 1);
  return submeshes[submesh].indices;
}

void MeshData::AddTriangle(int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  std::vector<std::uint32_t>& indices = Indices(submesh);
  indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(submesh, a, b, c);
  AddTriangle(submesh, a, c, d);
}

void Transform(MeshData& mesh, const glm::mat4& matrix) {
  const glm::mat3 linear(matrix);
  // Keeps normals square to the surface under uneven scaling: doubling x turns a slope along (1,
  // -1, 0) into (2, -1, 0), and its normal (1, 1, 0) into (0.5, 1, 0) before normalizing. The
  // matrix must be invertible.
  const glm::mat3 normal_matrix = glm::inverseTranspose(linear);
  for (glm::vec3& p : mesh.positions) p = glm::vec3(matrix * glm::vec4(p, 1.0f));
  for (glm::vec3& n : mesh.normals) n = glm::normalize(normal_matrix * n);
  for (glm::vec4& t : mesh.tangents) {
    // Tangents lie in the surface, so they follow the plain linear part.
    const glm::vec3 turned = linear * glm::vec3(t);
    if (glm::dot(turned, turned) > 0.0f) t = glm::vec4(glm::normalize(turned), t.w);
  }
  // A negative determinant means mirroring, which swaps clockwise for counter-clockwise and the
  // bitangent's side with it.
  if (glm::determinant(linear) < 0.0f) {
    ReverseWinding(mesh);
    for (glm::vec4& t : mesh.tangents) t.w = -t.w;
  }
}

MeshData Transformed(MeshData mesh, const glm::mat4& matrix) {
  Transform(mesh, matrix);
  return mesh;
}

// `part` must be a different object from `mesh`, as a vector cannot insert its own range. With 100
// vertices already there, part's index 3 becomes 103. Empty submeshes still claim their slot.
void Append(MeshData& mesh, const MeshData& part, int first_submesh) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), part.positions.begin(), part.positions.end());
  mesh.normals.insert(mesh.normals.end(), part.normals.begin(), part.normals.end());
  mesh.tangents.insert(mesh.tangents.end(), part.tangents.begin(), part.tangents.end());
  mesh.uvs.insert(mesh.uvs.end(), part.uvs.begin(), part.uvs.end());
  mesh.colours.insert(mesh.colours.end(), part.colours.begin(), part.colours.end());
  for (std::size_t s = 0; s < part.submeshes.size(); ++s) {
    std::vector<std::uint32_t>& indices = mesh.Indices(first_submesh + static_cast<int>(s));
    for (std::uint32_t index : part.submeshes[s].indices) indices.push_back(base + index);
  }
}

MeshData Merge(const std::vector<MeshData>& parts) {
  MeshData merged;
  for (const MeshData& part : parts) Append(merged, part);
  return merged;
}

// Marks the used vertices, then closes the gaps in place. `next` never passes `i`, so nothing is
// overwritten before it is read: with 0, 2 and 4 used, they become 0, 1 and 2.
void DropUnusedVertices(MeshData& mesh) {
  constexpr std::uint32_t kUnused = ~0u;
  std::vector<std::uint32_t> renumbered(mesh.positions.size(), kUnused);
  for (const Submesh& submesh : mesh.submeshes) {
    for (std::uint32_t index : submesh.indices) renumbered[index] = 0;
  }
  std::uint32_t next = 0;
  for (std::size_t i = 0; i < renumbered.size(); ++i) {
    if (renumbered[i] == kUnused) continue;
    renumbered[i] = next;
    mesh.positions[next] = mesh.positions[i];
    mesh.normals[next] = mesh.normals[i];
    mesh.tangents[next] = mesh.tangents[i];
    mesh.uvs[next] = mesh.uvs[i];
    mesh.colours[next] = mesh.colours[i];
    ++next;
  }
  mesh.positions.resize(next);
  mesh.normals.resize(next);
  mesh.tangents.resize(next);
  mesh.uvs.resize(next);
  mesh.colours.resize(next);
  for (Submesh& submesh : mesh.submeshes) {
    for (std::uint32_t& index : submesh.indices) index = renumbered[index];
  }
}

void PaintVertices(MeshData& mesh, const platform::Color& colour) {
  mesh.colours.assign(mesh.positions.size(), colour);
}

void FlipFaces(MeshData& mesh) {
  ReverseWinding(mesh);
  for (glm::vec3& n : mesh.normals) n = -n;
}

}  // namespace talvyn::kit
