/*
 * Registers a mesh's recipe under its path unless one is there, then loads by path, so a known
 * path ignores `build`.
 */
#include "content/roads/prop_mesh.h"

#include "content/kit/mesh/upload.h"
#include "platform/render/mesh.h"
#include "platform/scene/resources.h"

namespace talvyn::content {

std::shared_ptr<platform::Mesh> SharedPropMesh(platform::Resources& resources, const char* path,
                                               kit::MeshData (*build)()) {
  if (!resources.HasAsset<platform::Mesh>(path)) {
    // The lambda copies the pointer, not the text: `path` must outlive the recipe, as a literal
    // does.
    resources.AddAsset<platform::Mesh>(path, [path, build] { return kit::ToMesh(build(), path); });
  }
  return resources.Load<platform::Mesh>(path);
}

}  // namespace talvyn::content
