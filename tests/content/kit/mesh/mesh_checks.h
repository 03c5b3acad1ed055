#pragma once
// Checks that every built solid must pass: closed, wound one way, facing out.

#include <string>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit::testing {

// Empty when every edge (between welded positions) is met once each way by the triangles, so the surface is
// closed and consistently wound; otherwise a description of the first fault.
std::string WindingFault(const MeshData& mesh);

// The volume enclosed, positive when the front faces (clockwise seen from outside) look outwards.
float SignedVolume(const MeshData& mesh);

// How many triangle corners have a vertex normal that disagrees with their face (dot product below zero).
int NormalsAgainstWinding(const MeshData& mesh);

}  // namespace talvyn::kit::testing
