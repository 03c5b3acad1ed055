#pragma once
// The GL copies of meshes, textures and render targets, made on first draw and refreshed when the asset's
// version changes. They live in the assets' GPU caches and go to the garbage queue with them.
#include <cstdint>
#include <vector>

#include "platform/render/gl/gl_garbage.h"
#include "platform/render/renderer.h"

namespace platform {
class Mesh;
class Texture;
}  // namespace platform

namespace platform::gl {

struct MeshBuffers {
  std::uint32_t vertexArray = 0;
  struct Range {
    std::uint32_t first;  // in indices
    std::uint32_t count;
  };
  std::vector<Range> submeshes;
  std::uint32_t indexType = 0;  // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT
  std::uint32_t indexSize = 0;  // bytes
};

// Null when the mesh has no drawable data.
const MeshBuffers* Upload(const Mesh& mesh, const GarbageQueue& garbage);

// The GL texture name, uploaded or refreshed as needed, sampled as `filtering` says. Render targets keep what
// cameras drew.
std::uint32_t Upload(const Texture& texture, const GarbageQueue& garbage, const Filtering& filtering = {});

// The framebuffer that draws into a render target texture (into one face of a cube), made to its size.
std::uint32_t TargetFramebuffer(const Texture& texture, const GarbageQueue& garbage, int face = 0);

// GL_TEXTURE_2D or GL_TEXTURE_CUBE_MAP.
std::uint32_t BindingOf(const Texture& texture);

}  // namespace platform::gl
