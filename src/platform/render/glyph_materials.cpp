#include "platform/render/glyph_materials.h"

#include <string>

#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/drawing/typesetter.h"
#include "platform/ui/text/glyph_atlas.h"

namespace platform {
namespace {

constexpr std::string_view kAssetPath = "platform/glyph-materials";
constexpr std::string_view kShaderName = "text3d";

// A page's coverage as white of that alpha. Both run from the bottom row up.
void PaintPage(int index, std::span<Color32> pixels) {
  const typeset::GlyphAtlas* atlas = InterfaceGlyphAtlas();
  if (!atlas || index >= static_cast<int>(atlas->Pages().size())) return;
  const typeset::AtlasPage& source = atlas->Pages()[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < pixels.size() && i < source.coverage.size(); ++i) {
    pixels[i] = {255, 255, 255, source.coverage[i]};
  }
}

}  // namespace

GlyphMaterials& GlyphMaterials::Of(World& world) {
  Resources& resources = world.resources();
  if (!resources.HasAsset<GlyphMaterials>(kAssetPath)) {
    resources.AddAsset<GlyphMaterials>(std::string(kAssetPath), [] { return std::make_shared<GlyphMaterials>(); });
  }
  return *resources.Load<GlyphMaterials>(kAssetPath);
}

std::shared_ptr<Material> GlyphMaterials::ForPage(int index) {
  if (!tried_) {
    tried_ = true;
    std::string error;
    shader_ = Shader::FromFile(kShaderName, &error);
    if (!shader_) log::Error("texts in the world cannot be drawn: {}", error);
  }
  const typeset::GlyphAtlas* atlas = InterfaceGlyphAtlas();
  if (!shader_ || !atlas || index < 0 || index >= static_cast<int>(atlas->Pages().size())) return nullptr;
  if (index >= static_cast<int>(pages_.size())) pages_.resize(static_cast<std::size_t>(index) + 1);
  Page& page = pages_[static_cast<std::size_t>(index)];
  const typeset::AtlasPage& source = atlas->Pages()[static_cast<std::size_t>(index)];
  if (!page.material) {
    page.texture = std::make_shared<Texture>(
        source.width, source.height,
        TextureOptions{.mipmaps = true, .filter = FilterMode::kTrilinear, .wrap = WrapMode::kClamp, .alphaOnly = true});
    // The page is copied when a text on it is drawn, and its 4 MB need not stay here once sent: an atlas
    // that grows as texts change would otherwise leave a fresh copy behind each time. The card keeps its
    // coverage alone, a quarter of that.
    page.texture->SetKeepReadable(false);
    page.texture->SetPainter([index](std::span<Color32> pixels) { PaintPage(index, pixels); });
    page.material = std::make_shared<Material>(shader_);
    page.material->SetName("glyphs " + std::to_string(index));
    page.material->SetMainTexture(page.texture);
    page.material->EnableKeyword("FOG");  // a far plate fades into the haze with the rest of the world
  }
  if (page.version != source.version) {
    Texture& texture = *page.texture;
    if (texture.width() != source.width || texture.height() != source.height) {
      texture.Reinitialize(source.width, source.height);
    }
    texture.Repaint();
    page.version = source.version;
  }
  return page.material;
}

}  // namespace platform
