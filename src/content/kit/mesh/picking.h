#pragma once
// Parts taken out of a built mesh: some of its submeshes, or the triangles in a region, so that one shape
// can be drawn by several renderers with materials of their own.

#include <functional>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

// The submeshes `picked` of `mesh`, in that order (submesh i of the result is mesh's picked[i]), with only
// the vertices they use.
MeshData PickSubmeshes(const MeshData& mesh, const std::vector<int>& picked);

// The triangles whose centroid `keep` accepts, submeshes kept in place, with only the vertices they use.
MeshData KeepTriangles(const MeshData& mesh, const std::function<bool(const glm::vec3& centroid)>& keep);

}  // namespace talvyn::kit
