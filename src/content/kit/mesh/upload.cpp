#include "content/kit/mesh/upload.h"

namespace talvyn::kit {

std::shared_ptr<platform::Mesh> ToMesh(const MeshData& data, std::string name) {
  auto mesh = std::make_shared<platform::Mesh>(std::move(name));
  mesh->SetVertices(data.positions);
  mesh->SetNormals(data.normals);
  // No shader reads tangents: the mesh waits to be drawn without them.
  if (data.uvs.size() == data.positions.size()) mesh->SetUv(data.uvs);
  if (data.colours.size() == data.positions.size()) mesh->SetColors(data.colours);
  mesh->SetSubMeshCount(static_cast<int>(data.submeshes.size()));
  for (std::size_t i = 0; i < data.submeshes.size(); ++i) {
    mesh->SetTriangles(data.submeshes[i].indices, static_cast<int>(i));
  }
  return mesh;
}

std::shared_ptr<platform::Texture> ToTexture(const Picture& picture, platform::TextureOptions options) {
  auto texture = std::make_shared<platform::Texture>(picture.width, picture.height, options);
  // Painted once and only drawn: its pixels go once the graphics card has them.
  texture->SetKeepReadable(false);
  texture->SetPixels(picture.pixels);
  texture->Apply();
  return texture;
}

}  // namespace talvyn::kit
