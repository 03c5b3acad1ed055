#pragma once
// The interface's glyph atlas as world-space text samples it: each page copied into a texture (white, with
// the glyphs' coverage as alpha) under one material that every text mesh of the world shares. A page is
// copied again when the atlas has grown since.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Material;
class Shader;
class Texture;
class World;

class GlyphMaterials {
 public:
  static GlyphMaterials& Of(World& world);

  // The material of atlas page `page`, brought up to date; null without fonts or without the text shader.
  std::shared_ptr<Material> ForPage(int page);

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    std::uint32_t version = ~0u;  // of the atlas page last copied; none yet
  };

  bool tried_ = false;
  std::shared_ptr<Shader> shader_;
  std::vector<Page> pages_;
};

}  // namespace platform
