/*
 * Cuts a mesh down to chosen submeshes or triangles, working on a copy and then dropping the
 * vertices left over.
 */
#include "content/kit/mesh/picking.h"

namespace talvyn::kit {

// Slot k of the result holds submesh picked[k]. Picking {4, 9} from six submeshes gives submesh 4
// and an empty one, so later slots keep their place.
MeshData PickSubmeshes(const MeshData& mesh, const std::vector<int>& picked) {
  MeshData part = mesh;
  part.submeshes.clear();
  for (const int index : picked) {
    const bool present = index >= 0 && index < static_cast<int>(mesh.submeshes.size());
    part.submeshes.push_back(present ? mesh.submeshes[static_cast<std::size_t>(index)] : Submesh{});
  }
  DropUnusedVertices(part);
  return part;
}

// A triangle stays or goes whole, by its centroid; none is cut. Submeshes keep their numbers even
// when emptied.
MeshData KeepTriangles(const MeshData& mesh, const std::function<bool(const glm::vec3& centroid)>& keep) {
  MeshData part = mesh;
  for (Submesh& submesh : part.submeshes) {
    std::vector<std::uint32_t> kept;
    for (std::size_t t = 0; t + 2 < submesh.indices.size(); t += 3) {
      const glm::vec3 centroid = (mesh.positions[submesh.indices[t]] + mesh.positions[submesh.indices[t + 1]] +
                                  mesh.positions[submesh.indices[t + 2]]) /
                                 3.0f;
      if (keep(centroid)) kept.insert(kept.end(), submesh.indices.begin() + t, submesh.indices.begin() + t + 3);
    }
    submesh.indices = std::move(kept);
  }
  DropUnusedVertices(part);
  return part;
}

}  // namespace talvyn::kit
