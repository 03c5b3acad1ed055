#pragma once
// Shading data derived from a mesh's triangles: smooth normals split at creases, tangents, generated uvs.

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

// The crease angle most builders use: edges folded sharper than this stay hard.
inline constexpr float kDefaultCreaseAngle = 50.0f;  // degrees

// Normals from the faces around each corner. Corners at one position share a normal with the faces that meet
// theirs at no more than `crease_degrees`; across a sharper fold the vertex is split and the edge stays hard.
// Each face counts by its angle at the corner, so how a face is split into triangles does not tilt the result. Uv seams
// are smoothed over, not split open.
void SmoothNormals(MeshData& mesh, float crease_degrees = kDefaultCreaseAngle);

// Tangents along +u for normal mapping, made square to each normal; w is -1 where the uvs are mirrored.
void ComputeTangents(MeshData& mesh);

// Uvs projected along each vertex's strongest normal axis, `metres_per_tile` metres to one repeat.
void BoxUvs(MeshData& mesh, float metres_per_tile = 1.0f);

// Normals (with the crease), then tangents: what a builder calls last.
void FinishShading(MeshData& mesh, float crease_degrees = kDefaultCreaseAngle);

}  // namespace talvyn::kit
