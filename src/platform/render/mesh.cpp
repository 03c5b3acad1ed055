/*
 * Stores a mesh's arrays and derives its bounds, normals, tangents and triangle count from them.
 * The array setters here replace a whole array and end in Changed(), which moves the version on so
 * that a backend uploads again. They don't compare lengths, so arrays can be filled in turn, but
 * the recalculating methods index by triangle corner and need the arrays to match by then.
 * RecalculateTangents reads normals and uvs, so those come first.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cassert>

namespace platform {

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
  Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
  normals_ = std::move(normals);
  Changed();
}

void Mesh::SetTangents(std::vector<glm::vec4> tangents) {
  tangents_ = std::move(tangents);
  Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
  colors_.resize(colors.size());
  std::ranges::transform(colors, colors_.begin(), ToColor32);
  Changed();
}

void Mesh::SetUv(std::vector<glm::vec2> uv) {
  uv_ = std::move(uv);
  Changed();
}

void Mesh::SetUv2(std::vector<glm::vec2> uv2) {
  uv2_ = std::move(uv2);
  Changed();
}

// At least one submesh remains, even for a count of 0. Shrinking drops the lists at the end, so
// the triangle total is summed afresh.
void Mesh::SetSubMeshCount(int count) {
  submeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
  triangle_count_ = 0;
  for (const auto& corners : submeshes_) triangle_count_ += static_cast<int>(corners.size() / 3);
  Changed();
}

const std::vector<std::uint32_t>& Mesh::triangles(int submesh) const {
  assert(submesh >= 0 && submesh < subMeshCount());
  return submeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<std::uint32_t> corners, int submesh) {
  // Growing comes first: it may reallocate submeshes_, which would leave the reference taken below
  // dangling.
  if (submesh >= subMeshCount()) SetSubMeshCount(submesh + 1);
  // Leftover corners that make no whole triangle are cut: 8 corners become 6.
  corners.resize(corners.size() - corners.size() % 3);
  auto& slot = submeshes_[static_cast<std::size_t>(submesh)];
  // Both counts become int before the subtraction because the difference can be negative: 2
  // triangles replacing 4 change the total by -2.
  triangle_count_ += static_cast<int>(corners.size() / 3) - static_cast<int>(slot.size() / 3);
  slot = std::move(corners);
  Changed();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  glm::vec3 low = vertices_.front();
  glm::vec3 high = low;
  for (const glm::vec3& v : vertices_) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  bounds_ = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
  std::vector<glm::vec3> normals(vertices_.size(), glm::vec3(0));
  for (const auto& corners : submeshes_) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      glm::vec3 a = vertices_[corners[i]], b = vertices_[corners[i + 1]], c = vertices_[corners[i + 2]];
      // Clockwise corners in a left-handed world: this cross product points out of the front face.
      glm::vec3 face = glm::cross(b - a, c - a);
      // The cross product is left unnormalised: its length is twice the triangle's area, which
      // gives larger faces more weight in the sum.
      for (std::size_t k = 0; k < 3; ++k) normals[corners[i + k]] += face;
    }
  }
  for (glm::vec3& n : normals) {
    // A vertex that no triangle uses, or whose faces cancel out, has no direction to normalise and
    // gets straight up.
    float length = glm::length(n);
    n = length > 1e-12f ? n / length : glm::vec3(0, 1, 0);
  }
  SetNormals(std::move(normals));
}

void Mesh::RecalculateTangents() {
  if (uv_.size() != vertices_.size() || normals_.size() != vertices_.size()) return;
  std::vector<glm::vec3> along_u(vertices_.size(), glm::vec3(0)), along_v(vertices_.size(), glm::vec3(0));
  for (const auto& corners : submeshes_) {
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
      std::uint32_t ia = corners[i], ib = corners[i + 1], ic = corners[i + 2];
      glm::vec3 e1 = vertices_[ib] - vertices_[ia], e2 = vertices_[ic] - vertices_[ia];
      glm::vec2 d1 = uv_[ib] - uv_[ia], d2 = uv_[ic] - uv_[ia];
      // Solves e1 = d1.x * t + d1.y * b and e2 = d2.x * t + d2.y * b for t and b, the directions
      // in which u and v grow. With d1 = (0, 1) and d2 = (1, 1), det is -1 and t is e2 - e1. A det
      // near 0 means the uvs span no area, so the triangle adds nothing.
      float det = d1.x * d2.y - d2.x * d1.y;
      if (std::abs(det) < 1e-12f) continue;
      glm::vec3 t = (e1 * d2.y - e2 * d1.y) / det;
      glm::vec3 b = (e2 * d1.x - e1 * d2.x) / det;
      for (std::uint32_t index : {ia, ib, ic}) {
        along_u[index] += t;
        along_v[index] += b;
      }
    }
  }
  std::vector<glm::vec4> tangents(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    glm::vec3 n = normals_[i];
    // Removing the part along the normal leaves a tangent at right angles to it, whatever the
    // neighbouring triangles summed to.
    glm::vec3 t = along_u[i] - n * glm::dot(n, along_u[i]);
    float length = glm::length(t);
    t = length > 1e-12f ? t / length : glm::vec3(1, 0, 0);
    // Left-handed frame: cross(normal, tangent) is the bitangent when the sign is +1.
    float sign = glm::dot(glm::cross(n, t), along_v[i]) < 0 ? -1.f : 1.f;
    tangents[i] = glm::vec4(t, sign);
  }
  SetTangents(std::move(tangents));
}

void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  uv_.clear();
  uv2_.clear();
  submeshes_.assign(1, {});
  triangle_count_ = 0;
  bounds_ = {};
  readable_ = true;
  Changed();
}

// The version stays as it is, since the content hasn't changed and a new number would ask for
// another upload. Afterwards vertexCount() is 0 although triangles remain.
void Mesh::ReleaseDataAfterUpload() {
  if (keep_readable_) return;
  // Fresh vectors, not `= {}`: that assigns an empty list and keeps the storage.
  vertices_ = decltype(vertices_)();
  normals_ = decltype(normals_)();
  tangents_ = decltype(tangents_)();
  colors_ = decltype(colors_)();
  uv_ = decltype(uv_)();
  uv2_ = decltype(uv2_)();
  // The triangle lists stay: they are small, and the frame statistics count them.
  readable_ = false;
}

}  // namespace platform
