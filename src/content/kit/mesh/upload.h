#pragma once
// The kit's plain meshes and pictures as the renderer's meshes and textures.

#include <memory>

#include "content/kit/mesh/mesh_data.h"
#include "content/kit/picture/picture.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace talvyn::kit {

std::shared_ptr<platform::Mesh> ToMesh(const MeshData& data, std::string name);
std::shared_ptr<platform::Texture> ToTexture(const Picture& picture, platform::TextureOptions options = {});

}  // namespace talvyn::kit
