/*
 * Draws the interface's quads in batches over the bound framebuffer. Draw flattens the quads of
 * every list into one vertex buffer, six vertices each and in order, so a batch's place in the
 * buffer follows from its quad index alone. Resolve and PageTexture turn a texture key into a GL
 * texture, which also decides between the plain program and the ALPHA_PICTURE one. Quads with a
 * material go through the Drawer, after which the blending state and program are set again. Ready
 * makes the programs and buffers once, at the first Draw that has lists.
 */
#include "platform/render/gl/gl_interface.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cmath>

#include "platform/log/log.h"
#include "platform/render/gl/gl_assets.h"
#include "platform/render/gl/gl_drawer.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/property_block.h"
#include "platform/render/property_id.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "platform/ui/drawing/font_text_layout.h"
#include "platform/ui/drawing/interface_batches.h"
#include "platform/ui/drawing/typesetter.h"
#include "platform/ui/text/glyph_atlas.h"

namespace platform::gl {
namespace {

// Interleaved as streamed to the buffer; the component counts and types in SetVertexLayout must
// follow these fields.
struct Vertex {
  glm::vec3 position;
  glm::vec4 color;
  glm::vec2 uv;
};

// Two triangles a quad, over its corners bottom-left, top-left, top-right, bottom-right.
constexpr int kCornerOrder[] = {0, 1, 2, 0, 2, 3};
// Must equal the length of kCornerOrder, since Draw multiplies quad indices by it to find
// vertices.
constexpr int kVerticesPerQuad = 6;
constexpr int kTrianglesPerQuad = 2;

// Repeats the quad's one colour on all six vertices and puts them at depth 0.
void AppendQuad(const UiQuad& quad, std::vector<Vertex>& vertices) {
  const glm::vec4 color(quad.color.r, quad.color.g, quad.color.b, quad.color.a);
  for (int corner : kCornerOrder) {
    vertices.push_back({glm::vec3(quad.position[corner], 0), color, quad.uv[corner]});
  }
}

// Needs both the vertex array and the buffer bound: each glVertexAttribPointer call records the
// current GL_ARRAY_BUFFER in the bound array.
void SetVertexLayout() {
  const auto attribute = [](Attribute slot, int size, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
  };
  attribute(kPosition, 3, offsetof(Vertex, position));
  attribute(kColor, 4, offsetof(Vertex, color));
  attribute(kUv, 2, offsetof(Vertex, uv));
}

// Whole pixels covering the clip rectangle's rounded edges.
void Scissor(const Rect& clip) {
  const glm::ivec2 low(glm::round(clip.min()));
  // The max keeps width and height from going negative, which glScissor rejects; an inverted clip
  // becomes empty instead. A clip from x 10.4 to 20.6 rounds to 10 and 21, so 11 pixels wide.
  const glm::ivec2 high = glm::max(low, glm::ivec2(glm::round(clip.max())));
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

// What stays the same for every quad: a program keeps these values once set.
void SetFixedUniforms(const Program& program) {
  // The glUniform calls write to the program in use, so it has to be bound first.
  glUseProgram(program.id());
  const glm::mat4 identity(1);
  glUniformMatrix4fv(program.builtins().model, 1, GL_FALSE, glm::value_ptr(identity));
  // The material's own tint and tiling stay neutral: quads carry their colours and texture coordinates.
  glUniform4f(glGetUniformLocation(program.id(), "_Color"), 1, 1, 1, 1);
  glUniform4f(glGetUniformLocation(program.id(), "_MainTex_ST"), 1, 1, 0, 0);
  // Unit 0 is where Draw binds each batch's texture.
  glUniform1i(glGetUniformLocation(program.id(), "_MainTex"), 0);
}

// Called at the start of Draw and again after each material pass, so it sets everything the
// batches rely on except the scissor, which each batch sets itself.
void BeginState(glm::ivec2 screen) {
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque picture stays opaque: source alpha 0.5 over 1
  // gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// A quad through its own material: the material's picture pass, with the viewport fitted to the quad.
void DrawThroughMaterial(const UiQuad& quad, Drawer& drawer) {
  // Corners 0 and 2 are opposite ones, and taking min and max of them gives the rectangle even
  // when the quad is mirrored.
  const glm::ivec2 low(glm::round(glm::min(quad.position[0], quad.position[2])));
  const glm::ivec2 high(glm::round(glm::max(quad.position[0], quad.position[2])));
  glViewport(low.x, low.y, high.x - low.x, high.y - low.y);
  PropertyBlock reads_picture;
  // Overrides are looked up before the material's own values, so the quad's picture wins; with no
  // picture the block stays empty and the material's own applies.
  if (quad.picture) reads_picture.Set(PropertyToId("_MainTex"), quad.picture);
  drawer.DrawFullScreen(*quad.material, &reads_picture, false);
}

// Turns depth writes and the depth test back on; a later depth clear would do nothing while the
// depth mask is off.
void EndState() {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

}  // namespace

// The one-pixel white texture lets quads without a texture key go through the same plain program
// as sprites.
InterfacePainter::InterfacePainter(GarbageQueue garbage) : garbage_(std::move(garbage)) {
  white_ = std::make_shared<Texture>(1, 1, TextureOptions{.mipmaps = false});
  white_->Fill({1, 1, 1, 1});
}

// Deletes its names directly, so the GL context must be current. The two programs instead queue
// theirs in the garbage when their pointers die.
InterfacePainter::~InterfacePainter() {
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  if (vertex_buffer_) glDeleteBuffers(1, &vertex_buffer_);
  if (vertex_array_) glDeleteVertexArrays(1, &vertex_array_);
}

bool InterfacePainter::Ready() {
  if (tried_) return plain_ && coverage_;
  // Set before the attempt, so a shader that fails is reported once and not rebuilt on every
  // frame.
  tried_ = true;
  std::string error;
  std::shared_ptr<Shader> shader = Shader::FromFile("interface", &error);
  if (shader) plain_ = Program::Build(*shader, {}, garbage_, error);
  if (plain_) coverage_ = Program::Build(*shader, {"ALPHA_PICTURE"}, garbage_, error);
  // Each step runs only if the one before it worked, so this one test covers loading and both
  // builds, and `error` holds the words of the step that failed.
  if (!coverage_) {
    log::Error("the interface cannot be drawn: {}", error);
    return false;
  }
  for (const Program* program : {plain_.get(), coverage_.get()}) SetFixedUniforms(*program);
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  SetVertexLayout();
  glBindVertexArray(0);
  return true;
}

// Returns the GL copy of an atlas page, uploading it when it is new or its version has changed; 0
// when there is no atlas or no such page.
std::uint32_t InterfacePainter::PageTexture(int index) {
  const typeset::GlyphAtlas* atlas = InterfaceGlyphAtlas();
  if (!atlas || index >= static_cast<int>(atlas->Pages().size())) return 0;
  const typeset::AtlasPage& source = atlas->Pages()[static_cast<std::size_t>(index)];
  // Indices match the atlas's pages. New entries start with texture 0 and get their GL name on
  // first use.
  if (index >= static_cast<int>(pages_.size())) pages_.resize(static_cast<std::size_t>(index) + 1);
  Page& page = pages_[static_cast<std::size_t>(index)];
  // The version alone is not enough: a fresh entry has version 0, which could equal the source's.
  if (page.texture && page.version == source.version) return page.texture;
  if (!page.texture) {
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps, without which the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  glBindTexture(GL_TEXTURE_2D, page.texture);
  // Rows are tightly packed at one byte a pixel. With GL's default alignment of 4, a page 30 wide
  // would be read at 32 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The atlas's rows run from the bottom up, as GL's do.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, source.width, source.height, 0, GL_RED, GL_UNSIGNED_BYTE,
               source.coverage.data());
  page.version = source.version;
  return page.texture;
}

// Tries the key as empty (white), then as a glyph page, then as a texture asset. Sprites are added
// to `held`, which the caller must keep until its draws are issued.
InterfacePainter::Source InterfacePainter::Resolve(World& world, const std::string& key,
                                                   std::vector<std::shared_ptr<Texture>>& held) {
  if (key.empty()) return {Upload(*white_, garbage_), false};
  if (std::optional<int> page = GlyphPageOf(key)) return {PageTexture(*page), true};
  if (world.resources().HasAsset<Texture>(key)) {
    if (std::shared_ptr<Texture> sprite = world.resources().Load<Texture>(key)) {
      held.push_back(sprite);
      return {Upload(*sprite, garbage_), false};
    }
  }
  // The insert succeeds only the first time, so a missing key is logged once and not on every
  // frame.
  if (missing_.insert(key).second) log::Error("the interface names a texture nobody registered: \"{}\"", key);
  return {};
}

// Sends the projection on each switch, because the screen size may have changed since this program
// last had it.
void InterfacePainter::Use(const Program& program, const glm::mat4& projection) {
  glUseProgram(program.id());
  glUniformMatrix4fv(program.builtins().viewProjection, 1, GL_FALSE, glm::value_ptr(projection));
}

void InterfacePainter::Draw(World& world, glm::ivec2 screen, FrameStats& stats, Drawer& drawer) {
  std::vector<DrawList> lists = InterfaceDrawLists(world);
  if (lists.empty() || !Ready()) return;
  std::vector<Vertex> vertices;
  // Quads with a material are appended too, though they are not drawn from this buffer; leaving
  // them out would shift the vertices of every quad after them.
  for (const DrawList& list : lists) {
    for (const UiQuad& quad : list.quads) AppendQuad(quad, vertices);
  }
  if (vertices.empty()) return;
  BeginState(screen);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  // Replaces the whole store each time, so the driver need not wait for draws still reading the
  // old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  // Quad positions are pixels from the bottom left: x = 0 maps to -1 in clip space and x =
  // screen.x to 1.
  const glm::mat4 projection = glm::ortho(0.f, static_cast<float>(screen.x), 0.f, static_cast<float>(screen.y));
  std::vector<std::shared_ptr<Texture>> held;  // sprites stay alive until drawn
  const Program* in_use = nullptr;
  std::size_t list_start = 0;  // the list's first quad among all
  for (const DrawList& list : lists) {
    for (const UiBatch& batch : BatchesOf(list)) {
      const UiQuad& head = list.quads[batch.first];
      if (head.material) {
        glDisable(GL_SCISSOR_TEST);
        DrawThroughMaterial(head, drawer);
        BeginState(screen);  // the pass set its own
        // Forces Use for the next batch, since the pass may have left another program bound.
        in_use = nullptr;
        ++stats.drawCalls;
        stats.triangles += kTrianglesPerQuad;
        continue;
      }
      const Source source =
          head.picture ? Source{Upload(*head.picture, garbage_), false} : Resolve(world, head.texture, held);
      // Nothing to draw with, but the vertices stay in the buffer, so later offsets still hold.
      if (!source.texture) continue;
      const Program& program = source.coverage ? *coverage_ : *plain_;
      if (&program != in_use) Use(program, projection);
      in_use = &program;
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, source.texture);
      if (batch.clipped) {
        glEnable(GL_SCISSOR_TEST);
        Scissor(batch.clip);
      } else {
        glDisable(GL_SCISSOR_TEST);
      }
      // Bound for each batch, because a material pass may have left another vertex array bound.
      glBindVertexArray(vertex_array_);
      // With 10 quads in the lists before, a batch starting at quad 3 begins at vertex (10 + 3) ×
      // 6 = 78.
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>((list_start + batch.first) * kVerticesPerQuad),
                   static_cast<GLsizei>(batch.count * kVerticesPerQuad));
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(batch.count) * kTrianglesPerQuad;
    }
    list_start += list.quads.size();
  }
  EndState();
}

}  // namespace platform::gl
