#pragma once
// Triangles with per-vertex data. Vertices, normals, tangents, colours and uvs are parallel arrays; each
// submesh is a list of triangle corners drawn with its own material. The data stays readable unless the
// owner lets it go after upload (SetKeepReadable(false)), which saves memory for meshes nobody edits.
#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/bounds.h"
#include "platform/render/gpu_cache.h"

namespace platform {

class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  const std::vector<glm::vec3>& vertices() const { return vertices_; }
  const std::vector<glm::vec3>& normals() const { return normals_; }
  const std::vector<glm::vec4>& tangents() const { return tangents_; }  // w: the bitangent's sign
  // Held in bytes, as the graphics card takes them: a quarter of the floats they are given in.
  const std::vector<Color32>& colors() const { return colors_; }
  const std::vector<glm::vec2>& uv() const { return uv_; }
  const std::vector<glm::vec2>& uv2() const { return uv2_; }
  int vertexCount() const { return static_cast<int>(vertices_.size()); }

  // Setting the vertices recomputes the bounds; the other arrays are empty or as long as the vertices.
  void SetVertices(std::vector<glm::vec3> vertices);
  void SetNormals(std::vector<glm::vec3> normals);
  void SetTangents(std::vector<glm::vec4> tangents);
  void SetColors(std::span<const Color> colors);
  void SetUv(std::vector<glm::vec2> uv);
  void SetUv2(std::vector<glm::vec2> uv2);

  int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
  void SetSubMeshCount(int count);
  // Corners in threes, clockwise seen from the front; indices must be below vertexCount().
  const std::vector<std::uint32_t>& triangles(int submesh = 0) const;
  void SetTriangles(std::vector<std::uint32_t> corners, int submesh = 0);
  // All submeshes' triangles.
  int triangleCount() const { return triangle_count_; }

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& bounds) { bounds_ = bounds; }
  void RecalculateBounds();
  // Area-weighted face normals summed at each vertex.
  void RecalculateNormals();
  void RecalculateTangents();
  void Clear();

  // False when the arrays are no longer kept (they went to the graphics card).
  bool isReadable() const { return readable_; }
  void SetKeepReadable(bool keep) { keep_readable_ = keep; }
  bool keepReadable() const { return keep_readable_; }
  // Called by a drawing backend once it holds its own copy.
  void ReleaseDataAfterUpload();

  // Bumped by every change, so a backend knows when to upload again.
  std::uint64_t version() const { return version_; }
  GpuCache& gpu() const { return gpu_; }

 private:
  void Changed() { ++version_; }

  std::string name_;
  std::vector<glm::vec3> vertices_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec4> tangents_;
  std::vector<Color32> colors_;
  std::vector<glm::vec2> uv_;
  std::vector<glm::vec2> uv2_;
  std::vector<std::vector<std::uint32_t>> submeshes_{1};
  int triangle_count_ = 0;
  Bounds bounds_;
  bool readable_ = true;
  bool keep_readable_ = true;
  std::uint64_t version_ = 1;
  mutable GpuCache gpu_;
};

}  // namespace platform
