#include "content/kit/mesh/upload.h"

#include <algorithm>

namespace talvyn::kit {

namespace {

// AddVertex leaves each tangent unset (zero along u) until a surface works them out; a mesh whose tangents
// are all unset carries none, and saves their 16 bytes a vertex while it waits to be drawn.
bool HasTangents(const MeshData& data) {
  if (data.tangents.size() != data.positions.size()) return false;
  return std::ranges::any_of(data.tangents, [](const glm::vec4& t) { return glm::vec3(t) != glm::vec3(0.0f); });
}

}  // namespace

std::shared_ptr<platform::Mesh> ToMesh(const MeshData& data, std::string name) {
  auto mesh = std::make_shared<platform::Mesh>(std::move(name));
  mesh->SetVertices(data.positions);
  mesh->SetNormals(data.normals);
  if (HasTangents(data)) mesh->SetTangents(data.tangents);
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
