#pragma once
// A prop's mesh, made the first time a world asks for it and shared by every copy after.

#include <memory>

#include "content/kit/mesh/mesh_data.h"

namespace platform {
class Mesh;
class Resources;
}  // namespace platform

namespace talvyn::content {

std::shared_ptr<platform::Mesh> SharedPropMesh(platform::Resources& resources, const char* path,
                                               kit::MeshData (*build)());

}  // namespace talvyn::content
