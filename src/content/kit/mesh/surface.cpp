/*
 * Derives normals, tangents and uvs from a mesh's triangles. SmoothNormals gathers the triangle
 * corners at each welded position, averages the faces within the crease for each corner, and
 * splits a vertex where its corners end up with different normals. ComputeTangents then reads
 * those normals together with the uvs, so it has to run after both are final. FinishShading runs
 * the steps in the order they depend on each other.
 */
#include "content/kit/mesh/surface.h"

#include <map>
#include <utility>

#include "content/kit/mesh/welding.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace talvyn::kit {
namespace {

struct Corner {
  int submesh;
  std::size_t slot;       // where its index stands in the submesh
  glm::vec3 face_normal;  // unit length
  float angle;            // radians, the triangle's angle at this corner
};

// platform::Angle gives degrees; the result is in radians.
float CornerAngle(const glm::vec3& corner, const glm::vec3& a, const glm::vec3& b) {
  return glm::radians(platform::Angle(a - corner, b - corner));
}

// The corners of all triangles, grouped by the welded position of their vertex.
std::vector<std::vector<Corner>> CornersByPosition(const MeshData& mesh) {
  const std::vector<int> position_ids = WeldPositions(mesh.positions);
  // Ids from WeldPositions stay below the number of positions, so one group per position is
  // enough; groups beyond the last id stay empty.
  std::vector<std::vector<Corner>> groups(mesh.positions.size());
  for (std::size_t s = 0; s < mesh.submeshes.size(); ++s) {
    const std::vector<std::uint32_t>& indices = mesh.submeshes[s].indices;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
      const glm::vec3 face = platform::Normalized(FaceNormal(mesh, indices[t], indices[t + 1], indices[t + 2]));
      for (std::size_t k = 0; k < 3; ++k) {
        const glm::vec3& p = mesh.positions[indices[t + k]];
        const float angle =
            CornerAngle(p, mesh.positions[indices[t + (k + 1) % 3]], mesh.positions[indices[t + (k + 2) % 3]]);
        groups[position_ids[indices[t + k]]].push_back({static_cast<int>(s), t + k, face, angle});
      }
    }
  }
  return groups;
}

// The normal of one corner: the faces at its position that lie within the crease of its own face.
glm::vec3 CornerNormal(const std::vector<Corner>& group, const Corner& corner, float crease_cosine) {
  glm::vec3 sum(0.0f);
  for (const Corner& other : group) {
    // The corner's own face sets the reference, so two corners in one group can get different
    // normals. At a crease of 50 degrees the limit is about 0.643: box faces at 90 degrees (dot 0)
    // stay apart. Weighting by angle makes a square's corner count the same whole (90 degrees) or
    // cut in two (45 + 45).
    if (glm::dot(corner.face_normal, other.face_normal) >= crease_cosine) sum += other.face_normal * other.angle;
  }
  const glm::vec3 normal = platform::Normalized(sum);
  // A sum that cancels out has no direction, so the corner falls back to its own face.
  return normal == glm::vec3(0.0f) ? corner.face_normal : normal;
}

// Normals that differ by less than this share a vertex.
constexpr float kNormalQuantum = 1.0f / 4096.0f;

// A vertex as numbered before splitting, with its new normal in whole quanta; corners with equal
// keys share one output vertex.
struct VertexKey {
  std::uint32_t vertex;
  glm::ivec3 normal;

  bool operator<(const VertexKey& o) const {
    return std::tie(vertex, normal.x, normal.y, normal.z) < std::tie(o.vertex, o.normal.x, o.normal.y, o.normal.z);
  }
};

// Appends to every per-vertex array so they stay equally long; each must already hold an entry for
// `from`.
std::uint32_t CopyVertex(MeshData& mesh, std::uint32_t from) {
  mesh.positions.push_back(mesh.positions[from]);
  mesh.normals.push_back(mesh.normals[from]);
  mesh.tangents.push_back(mesh.tangents[from]);
  mesh.uvs.push_back(mesh.uvs[from]);
  mesh.colours.push_back(mesh.colours[from]);
  return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

}  // namespace

void SmoothNormals(MeshData& mesh, float crease_degrees) {
  const float crease_cosine = std::cos(crease_degrees * platform::kDegToRad);
  const std::vector<std::vector<Corner>> groups = CornersByPosition(mesh);
  // Sized for the vertices before splitting. That is enough, since each corner slot is visited
  // once and still holds its old index when read; copies are never looked up here.
  std::vector<bool> claimed(mesh.positions.size(), false);
  std::map<VertexKey, std::uint32_t> split;
  for (const std::vector<Corner>& group : groups) {
    for (const Corner& corner : group) {
      std::uint32_t& index = mesh.submeshes[corner.submesh].indices[corner.slot];
      const glm::vec3 normal = CornerNormal(group, corner, crease_cosine);
      // Rounding absorbs float noise: components 0.5 and 0.5001 both become 2048, while 0.5002
      // becomes 2049.
      const VertexKey key{index, glm::ivec3(glm::round(normal / kNormalQuantum))};
      const auto found = split.find(key);
      if (found != split.end()) {
        index = found->second;
        continue;
      }
      // The first normal to reach a vertex keeps it in place; each further one gets a copy, whose
      // normal is overwritten below.
      const std::uint32_t target = claimed[index] ? CopyVertex(mesh, index) : index;
      claimed[index] = true;
      mesh.normals[target] = normal;
      split.emplace(key, target);
      index = target;
    }
  }
}

void ComputeTangents(MeshData& mesh) {
  std::vector<glm::vec3> along_u(mesh.positions.size()), along_v(mesh.positions.size());
  for (const Submesh& submesh : mesh.submeshes) {
    for (std::size_t t = 0; t + 2 < submesh.indices.size(); t += 3) {
      const std::uint32_t a = submesh.indices[t], b = submesh.indices[t + 1], c = submesh.indices[t + 2];
      const glm::vec3 e1 = mesh.positions[b] - mesh.positions[a], e2 = mesh.positions[c] - mesh.positions[a];
      const glm::vec2 d1 = mesh.uvs[b] - mesh.uvs[a], d2 = mesh.uvs[c] - mesh.uvs[a];
      // Solves e1 = d1.x * u + d1.y * v and e2 = d2.x * u + d2.y * v for the directions in which
      // the uvs grow. A determinant near 0 means the triangle has no area in uv space, so it gives
      // no direction and is skipped.
      const float det = d1.x * d2.y - d2.x * d1.y;
      if (std::abs(det) < 1e-12f) continue;
      const glm::vec3 u = (e1 * d2.y - e2 * d1.y) / det;
      const glm::vec3 v = (e2 * d1.x - e1 * d2.x) / det;
      for (std::uint32_t i : {a, b, c}) {
        along_u[i] += u;
        along_v[i] += v;
      }
    }
  }
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 n = mesh.normals[i];
    // Takes out the part along the normal, leaving the tangent in the surface plane.
    glm::vec3 t = platform::Normalized(along_u[i] - n * glm::dot(n, along_u[i]));
    // Without a usable uv direction any tangent square to the normal will do; the axis is switched
    // for steep normals because a cross product with a near-parallel vector vanishes.
    if (t == glm::vec3(0.0f))
      t = platform::Normalized(glm::cross(n, std::abs(n.y) < 0.9f ? platform::kUp : platform::kRight));
    const float side = glm::dot(glm::cross(n, t), along_v[i]) < 0.0f ? -1.0f : 1.0f;
    mesh.tangents[i] = glm::vec4(t, side);
  }
}

// Needs final normals, and must come before ComputeTangents, which reads the uvs. The normal's
// sign is dropped, so opposite sides share a projection and one of them shows it mirrored. Ties go
// to x first, then y.
void BoxUvs(MeshData& mesh, float metres_per_tile) {
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec3 p = mesh.positions[i] / metres_per_tile;
    const glm::vec3 n = glm::abs(mesh.normals[i]);
    if (n.x >= n.y && n.x >= n.z) {
      mesh.uvs[i] = {p.z, p.y};
    } else if (n.y >= n.z) {
      mesh.uvs[i] = {p.x, p.z};
    } else {
      mesh.uvs[i] = {p.x, p.y};
    }
  }
}

void FinishShading(MeshData& mesh, float crease_degrees) {
  // Vertices no triangle uses would get no new normal from SmoothNormals, so they go first.
  DropUnusedVertices(mesh);
  SmoothNormals(mesh, crease_degrees);
  ComputeTangents(mesh);
}

}  // namespace talvyn::kit
