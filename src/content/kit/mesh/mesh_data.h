#pragma once
// Plain CPU geometry that the renderer takes over as a mesh: one vertex array set and a triangle list per
// material. The game's space is left-handed (x right, y up, z forward) and front faces wind clockwise seen
// from outside, so cross(b - a, c - a) of a front triangle points outwards.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "platform/math/color.h"

namespace talvyn::kit {

struct Submesh {
  std::vector<std::uint32_t> indices;  // three per triangle
};

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> tangents;  // xyz along +u, w = 1 or -1 gives the bitangent's side
  std::vector<glm::vec2> uvs;
  std::vector<platform::Color> colours;
  std::vector<Submesh> submeshes;

  int VertexCount() const { return static_cast<int>(positions.size()); }
  int TriangleCount() const;

  // Adds a vertex with every attribute set and returns its index.
  std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv,
                          const platform::Color& colour = platform::kWhite);
  // Adds a triangle to the submesh, creating submeshes up to it as needed.
  void AddTriangle(int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Two triangles over the corners a, b, c, d, in front-face (clockwise) order.
  void AddQuad(int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  std::vector<std::uint32_t>& Indices(int submesh);
};

// Every vertex moved by the matrix; normals and tangents turn with its inverse transpose. A mirroring
// matrix also reverses the triangles, so the front faces stay outside.
void Transform(MeshData& mesh, const glm::mat4& matrix);
MeshData Transformed(MeshData mesh, const glm::mat4& matrix);

// Appends `part` to `mesh`; part's submesh i goes to mesh's submesh `first_submesh + i`.
void Append(MeshData& mesh, const MeshData& part, int first_submesh = 0);
// All parts in one mesh, submesh for submesh.
MeshData Merge(const std::vector<MeshData>& parts);

// Vertices that no triangle uses (left at a collapsed pole, say) removed, the rest renumbered in order.
void DropUnusedVertices(MeshData& mesh);

// Each vertex painted with one colour.
void PaintVertices(MeshData& mesh, const platform::Color& colour);
// Each triangle reversed, and the normals with it: an outside becomes an inside.
void FlipFaces(MeshData& mesh);

}  // namespace talvyn::kit
