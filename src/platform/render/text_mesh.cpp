/*
 * Turns a string and its settings into a flat mesh of coloured quads and hands it to a mesh
 * renderer on the same object. Setters store their value and mark the text dirty, so several
 * changes in a row cost one layout. The next Refresh() rebuilds the mesh, the bounds and the line
 * count together; the late update calls it, and so do the getters of those results. A rebuild lays
 * the text out in pixels, shifts and scales it to metres, and sorts the glyphs into one submesh
 * per page.
 */
#include "platform/render/text_mesh.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/render/glyph_materials.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/ui/drawing/typesetter.h"

namespace platform {
namespace {

using typeset::TextAnchor;

constexpr int kLargestFontSize = 512;  // px; the fonts draw no glyph larger

// Shares of the block's width and height from its left and bottom edges.
float AnchorColumn(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// Both functions count on anchors numbered in rows of three from the upper left: 4 gives 0.5 and
// 0.5, the centre, while 6 gives 0 and 1 - 2 * 0.5 = 0, the lower left corner.
float AnchorRise(TextAnchor anchor) { return 1 - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

// Lines line up within the block as the upper row of the alignment's column.
TextAnchor LineAnchor(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::kCenter:
      return TextAnchor::kUpperCenter;
    case TextAlignment::kRight:
      return TextAnchor::kUpperRight;
    case TextAlignment::kLeft:
      break;
  }
  return TextAnchor::kUpperLeft;
}

// Corners bottom-left, top-left, top-right, bottom-right: clockwise for the reader.
constexpr std::uint32_t kQuadCorners[] = {0, 1, 2, 0, 2, 3};

// Gathers the quads before they go to the mesh. The four vertex arrays grow in step, four entries
// a glyph, and triangles[i] belongs to pages[i].
struct MeshArrays {
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<Color> colors;
  std::vector<glm::vec2> uv;
  std::vector<int> pages;  // in order of first use, one submesh each
  std::vector<std::vector<std::uint32_t>> triangles;

  void Add(const TypesetGlyph& glyph, glm::vec2 offset, float scale, Color tint) {
    auto page = std::find(pages.begin(), pages.end(), glyph.page);
    if (page == pages.end()) {
      pages.push_back(glyph.page);
      triangles.emplace_back();
      // push_back may have moved the storage, so the old iterator cannot be used.
      page = pages.end() - 1;
    }
    auto& corners = triangles[static_cast<std::size_t>(page - pages.begin())];
    // Taken before the insert: the third glyph starts at vertex 8 and gets the indices 8, 9, 10,
    // 8, 10, 11.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The offset is in layout pixels, so it is added before scaling.
    const glm::vec2 low = (glyph.rect.min() + offset) * scale;
    const glm::vec2 high = (glyph.rect.max() + offset) * scale;
    const glm::vec2 uv_low = glyph.uv.min(), uv_high = glyph.uv.max();
    // Positions and texture coordinates must list the corners in the same order, the one that
    // kQuadCorners expects.
    vertices.insert(vertices.end(), {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}});
    uv.insert(uv.end(), {uv_low, {uv_low.x, uv_high.y}, uv_high, {uv_high.x, uv_low.y}});
    const Color color{glyph.color.r * tint.r, glyph.color.g * tint.g, glyph.color.b * tint.b, glyph.color.a * tint.a};
    for (int i = 0; i < 4; ++i) {
      normals.emplace_back(0, 0, -1);  // towards the reader
      colors.push_back(color);
    }
    for (std::uint32_t corner : kQuadCorners) corners.push_back(first + corner);
  }
};

}  // namespace

// The mesh is made once and refilled in place, so a pointer taken from mesh() follows later
// changes of the text.
TextMesh::TextMesh() : mesh_(std::make_shared<Mesh>("text")) {}
TextMesh::~TextMesh() = default;

void TextMesh::SetText(std::string text) {
  // Setting the same string every frame costs no layout; the other setters mark the text dirty
  // even when the value is unchanged.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void TextMesh::SetColor(Color color) {
  color_ = color;
  Changed();
}

void TextMesh::SetFontSize(int pixels) {
  // At least 1, because Rebuild() divides by the font size.
  font_size_ = std::clamp(pixels, 1, kLargestFontSize);
  Changed();
}

void TextMesh::SetCharacterSize(float metres) {
  character_size_ = metres;
  Changed();
}

void TextMesh::SetAnchor(TextAnchor anchor) {
  anchor_ = anchor;
  Changed();
}

void TextMesh::SetAlignment(TextAlignment alignment) {
  alignment_ = alignment;
  Changed();
}

void TextMesh::SetLineSpacing(float spacing) {
  line_spacing_ = spacing;
  Changed();
}

void TextMesh::SetRichText(bool on) {
  rich_text_ = on;
  Changed();
}

void TextMesh::SetFontStyle(typeset::FontStyle style) {
  font_style_ = style;
  Changed();
}

void TextMesh::SetOutline(int pixels, Color color) {
  outline_width_ = std::max(pixels, 0);
  outline_color_ = color;
  Changed();
}

// Not const, as are the two getters below: each may rebuild, which can add a renderer to the
// object.
Rect TextMesh::bounds() {
  Refresh();
  return bounds_;
}

int TextMesh::lineCount() {
  Refresh();
  return line_count_;
}

const std::shared_ptr<Mesh>& TextMesh::mesh() {
  Refresh();
  return mesh_;
}

void TextMesh::Refresh() {
  if (dirty_) Rebuild();
}

void TextMesh::Awake() { Refresh(); }

void TextMesh::LateUpdate() { Refresh(); }

void TextMesh::Rebuild() {
  dirty_ = false;
  // With wrapping off, the empty box does not break lines. The anchor given here carries only the
  // alignment; anchor_ is applied to the finished block below.
  const TypesetRequest request{.box = {0, 0},
                               .fontSize = font_size_,
                               .bold = typeset::IsBold(font_style_),
                               .italic = typeset::IsItalic(font_style_),
                               .anchor = LineAnchor(alignment_),
                               .wrap = false,
                               .richText = rich_text_,
                               .lineSpacing = line_spacing_,
                               .outline = outline_width_,
                               .outlineColor = outline_color_};
  const TypesetText laid = Typeset(text_, request);
  // The block's anchor point moves to the origin; layout pixels become metres.
  const glm::vec2 offset =
      -(laid.bounds.min() + laid.bounds.size() * glm::vec2(AnchorColumn(anchor_), AnchorRise(anchor_)));
  // Dividing by the font size keeps the text equally large in the world when only its sharpness
  // changes.
  const float scale = character_size_ / static_cast<float>(font_size_);  // m per px
  MeshArrays arrays;
  for (const TypesetGlyph& glyph : laid.glyphs) arrays.Add(glyph, offset, scale, color_);
  // Moved and scaled like the glyphs: at the default sizes, a block of 96 by 48 px with a centred
  // anchor runs from (-0.1, -0.05) to (0.1, 0.05) m.
  bounds_ = Rect::FromMinMax((laid.bounds.min() + offset) * scale, (laid.bounds.max() + offset) * scale);
  line_count_ = laid.lineCount;

  std::vector<std::shared_ptr<Material>> materials;
  GlyphMaterials& glyphs = GlyphMaterials::Of(world());
  // In the order of the pages, so that material i goes with submesh i.
  for (int page : arrays.pages) materials.push_back(glyphs.ForPage(page));

  mesh_->Clear();
  mesh_->SetVertices(std::move(arrays.vertices));
  mesh_->SetNormals(std::move(arrays.normals));
  mesh_->SetColors(arrays.colors);
  mesh_->SetUv(std::move(arrays.uv));
  // A text without glyphs still leaves the mesh one submesh, an empty one.
  mesh_->SetSubMeshCount(std::max<int>(1, static_cast<int>(arrays.triangles.size())));
  for (std::size_t i = 0; i < arrays.triangles.size(); ++i) {
    mesh_->SetTriangles(std::move(arrays.triangles[i]), static_cast<int>(i));
  }

  // A renderer already on the object is reused and keeps its shadow settings; only one added here
  // has them turned off.
  MeshRenderer* renderer = object().GetComponent<MeshRenderer>();
  if (!renderer) {
    renderer = &object().AddComponent<MeshRenderer>();
    renderer->castShadows = false;
    renderer->receiveShadows = false;
  }
  renderer->sharedMesh = mesh_;
  renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace platform
