#include "platform/render/gl/gl_assets.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/render/gl/gl_program.h"
#include "platform/render/mesh.h"
#include "platform/render/mip_chain.h"
#include "platform/render/texture.h"

namespace platform::gl {
namespace {

// What the shaders read of a vertex, packed: the normal in ten bits an axis, the colour in bytes. A second uv
// set (a lightmap's) is sent only by meshes that have one; tangents are not sent, since no shader reads them.
struct Vertex {
  glm::vec3 position;
  std::uint32_t normal = 0;
  Color32 color{255, 255, 255, 255};
  glm::vec2 uv{0};
};

struct LitVertex {
  Vertex plain;  // first, so that its fields lie where a plain vertex has them
  glm::vec2 uv2{0};
};

Vertex& Plain(Vertex& vertex) { return vertex; }
Vertex& Plain(LitVertex& vertex) { return vertex.plain; }

// A unit vector as three signed ten-bit fractions (GL_INT_2_10_10_10_REV, x in the lowest bits).
std::uint32_t PackNormal(glm::vec3 normal) {
  constexpr float kSteps = 511.0f;  // the largest value of a signed ten-bit field
  auto field = [](float v, int shift) {
    const auto steps = static_cast<std::int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * kSteps));
    return (static_cast<std::uint32_t>(steps) & 0x3FFu) << shift;
  };
  return field(normal.x, 0) | field(normal.y, 10) | field(normal.z, 20);
}

struct MeshSlot : GpuSlot {
  GarbageQueue garbage;
  std::uint64_t version = 0;
  std::uint32_t vertexBuffer = 0, indexBuffer = 0;
  MeshBuffers buffers;

  ~MeshSlot() override {
    garbage->buffers.push_back(vertexBuffer);
    garbage->buffers.push_back(indexBuffer);
    garbage->vertexArrays.push_back(buffers.vertexArray);
  }
};

struct TextureSlot : GpuSlot {
  GarbageQueue garbage;
  std::uint64_t version = 0;
  std::uint32_t texture = 0;
  std::uint32_t framebuffer = 0, depth = 0;
  int width = 0, height = 0;
  int face = 0;         // of a cube, the one the framebuffer draws into
  bool halved = false;  // sent from its second level on
  Filtering filtering;

  ~TextureSlot() override {
    garbage->textures.push_back(texture);
    if (framebuffer) garbage->framebuffers.push_back(framebuffer);
    if (depth) garbage->renderbuffers.push_back(depth);
  }
};

// The asset's slot when it belongs to this renderer; a fresh one otherwise (first use, or another context).
template <class Slot>
Slot& SlotFor(GpuCache& cache, const GarbageQueue& garbage, bool& fresh) {
  auto* slot = dynamic_cast<Slot*>(cache.slot.get());
  fresh = !slot || slot->garbage != garbage;
  if (fresh) {
    auto made = std::make_unique<Slot>();
    made->garbage = garbage;
    slot = made.get();
    cache.slot = std::move(made);
  }
  return *slot;
}

template <class V>
std::vector<V> Interleave(const Mesh& mesh) {
  std::vector<V> vertices(mesh.vertices().size());
  auto fill = [&](const auto& source, auto&& put) {
    if (source.size() != vertices.size()) return;
    for (std::size_t i = 0; i < vertices.size(); ++i) put(vertices[i], source[i]);
  };
  fill(mesh.vertices(), [](V& v, glm::vec3 p) { Plain(v).position = p; });
  const std::uint32_t up = PackNormal({0, 1, 0});
  for (V& v : vertices) Plain(v).normal = up;
  fill(mesh.normals(), [](V& v, glm::vec3 n) { Plain(v).normal = PackNormal(n); });
  fill(mesh.uv(), [](V& v, glm::vec2 uv) { Plain(v).uv = uv; });
  fill(mesh.colors(), [](V& v, Color32 c) { Plain(v).color = c; });
  if constexpr (std::is_same_v<V, LitVertex>) fill(mesh.uv2(), [](V& v, glm::vec2 uv) { v.uv2 = uv; });
  return vertices;
}

template <class V>
void DescribeVertex() {
  auto attribute = [](Attribute slot, int size, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, type, normalised ? GL_TRUE : GL_FALSE, sizeof(V),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(kPosition, 3, GL_FLOAT, false, offsetof(Vertex, position));
  attribute(kNormal, 4, GL_INT_2_10_10_10_REV, true, offsetof(Vertex, normal));
  attribute(kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
  attribute(kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  // Attributes not sent read the default value (0, 0, 0, 1).
  if constexpr (std::is_same_v<V, LitVertex>) attribute(kUv2, 2, GL_FLOAT, false, offsetof(LitVertex, uv2));
}

template <class V>
void FillVertices(const Mesh& mesh) {
  const std::vector<V> vertices = Interleave<V>(mesh);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(V)), vertices.data(), GL_STATIC_DRAW);
  DescribeVertex<V>();
}

// The triangles of every submesh one after the other, in 16 bits an index when the vertices allow.
template <class Index>
void FillIndices(const Mesh& mesh, MeshBuffers& buffers) {
  std::vector<Index> indices;
  indices.reserve(static_cast<std::size_t>(mesh.triangleCount()) * 3);
  buffers.submeshes.clear();
  for (int submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
    const auto& corners = mesh.triangles(submesh);
    buffers.submeshes.push_back(
        {static_cast<std::uint32_t>(indices.size()), static_cast<std::uint32_t>(corners.size())});
    for (const std::uint32_t corner : corners) indices.push_back(static_cast<Index>(corner));
  }
  buffers.indexType = sizeof(Index) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  buffers.indexSize = sizeof(Index);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)), indices.data(),
               GL_STATIC_DRAW);
}

void FillBuffers(const Mesh& mesh, MeshSlot& slot) {
  constexpr std::size_t kShortIndices = 1u << 16;  // vertices that 16-bit indices reach
  glBindVertexArray(slot.buffers.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, slot.vertexBuffer);
  // A refilled mesh may have lost its second uv set: the attribute goes with it.
  glDisableVertexAttribArray(kUv2);
  if (mesh.uv2().empty()) {
    FillVertices<Vertex>(mesh);
  } else {
    FillVertices<LitVertex>(mesh);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.indexBuffer);
  if (mesh.vertices().size() <= kShortIndices) {
    FillIndices<std::uint16_t>(mesh, slot.buffers);
  } else {
    FillIndices<std::uint32_t>(mesh, slot.buffers);
  }
  glBindVertexArray(0);
}

}  // namespace

std::uint32_t BindingOf(const Texture& texture) { return texture.isCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }

namespace {

GLint MinFilter(const Texture& texture, const Filtering& filtering) {
  bool mipmaps = texture.options().mipmaps && !texture.isRenderTarget();
  switch (texture.filterMode()) {
    case FilterMode::kPoint:
      return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    case FilterMode::kBilinear:
      return mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    case FilterMode::kTrilinear:
      if (!mipmaps) return GL_LINEAR;
      return filtering.trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  }
  return GL_LINEAR;
}

// Not in ES 3.0 itself; drivers that offer anisotropic filtering take this parameter.
constexpr GLenum kMaxAnisotropy = 0x84FE;  // GL_TEXTURE_MAX_ANISOTROPY_EXT

void SetSampling(const Texture& texture, const Filtering& filtering) {
  GLenum kind = BindingOf(texture);
  // Cube faces must not repeat, or their seams show.
  GLint wrap = texture.wrapMode() == WrapMode::kRepeat && !texture.isCube() ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(kind, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(kind, GL_TEXTURE_WRAP_T, wrap);
  if (texture.isCube()) glTexParameteri(kind, GL_TEXTURE_WRAP_R, wrap);
  glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, MinFilter(texture, filtering));
  bool filtered = texture.filterMode() != FilterMode::kPoint && texture.options().mipmaps && !texture.isRenderTarget();
  if (filtered && filtering.anisotropy > 1) glTexParameterf(kind, kMaxAnisotropy, filtering.anisotropy);
  glTexParameteri(kind, GL_TEXTURE_MAG_FILTER, texture.filterMode() == FilterMode::kPoint ? GL_NEAREST : GL_LINEAR);
}

// How a picture's pixels are held on the card: four channels, or the alpha alone.
struct CardFormat {
  GLenum storage;  // the internal format
  GLenum sent;     // the format of the pixels sent
};

CardFormat CardFormatOf(const Texture& texture) {
  if (texture.options().alphaOnly && !texture.isRenderTarget()) return {GL_R8, GL_RED};
  return {GL_RGBA8, GL_RGBA};
}

// One level of a picture, into storage made for it (`make`) or into the storage it has. Without pixels, only
// the storage is made.
void SendLevel(GLenum image, GLint level, glm::ivec2 size, std::span<const Color32> pixels, CardFormat card,
               bool make) {
  std::vector<std::uint8_t> alpha;
  const void* data = pixels.empty() ? nullptr : pixels.data();
  if (card.sent == GL_RED && data) {
    alpha.reserve(pixels.size());
    for (const Color32 pixel : pixels) alpha.push_back(pixel.a);
    data = alpha.data();
  }
  if (make) {
    glTexImage2D(image, level, static_cast<GLint>(card.storage), size.x, size.y, 0, card.sent, GL_UNSIGNED_BYTE, data);
  } else {
    glTexSubImage2D(image, level, 0, 0, size.x, size.y, card.sent, GL_UNSIGNED_BYTE, data);
  }
}

// One picture (a texture, or a face of a cube): into storage made for it with all its levels when mipmapped,
// which are made here rather than by the driver (see mip_chain.h).
// A picture without levels that keeps its size is sent into the storage it has (a map's lightmap is sent
// again whenever night falls or the day comes).
// Without pixels (a render target nothing has read or written), only the storage is made.
void UploadImage(GLenum image, std::span<const Color32> pixels, glm::ivec2 size, CardFormat card, bool mipmaps,
                 bool resized, bool halved) {
  if (!mipmaps) {
    SendLevel(image, 0, size, pixels, card, pixels.empty() || resized);
    return;
  }
  // Each level is made from the one above and sent at once, so at most two are held at a time.
  std::vector<Color32> above;
  GLint level = 0;
  if (!halved) SendLevel(image, level++, size, pixels, card, false);
  while (size.x > 1 || size.y > 1) {
    std::vector<Color32> smaller = HalvePicture(above.empty() ? pixels : above, size);
    size = HalvedSize(size);
    SendLevel(image, level++, size, smaller, card, false);
    above = std::move(smaller);
  }
}

// An alpha-only picture's one channel reads as white of that alpha.
void ReadAlphaOnlyAsWhite(GLenum kind) {
  glTexParameteri(kind, GL_TEXTURE_SWIZZLE_R, GL_ONE);
  glTexParameteri(kind, GL_TEXTURE_SWIZZLE_G, GL_ONE);
  glTexParameteri(kind, GL_TEXTURE_SWIZZLE_B, GL_ONE);
  glTexParameteri(kind, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

bool SentHalved(const Texture& texture, const Filtering& filtering) {
  bool mipmaps = texture.options().mipmaps && !texture.isRenderTarget();
  return mipmaps && filtering.halveLarge && std::max(texture.width(), texture.height()) >= Filtering::kHalvedFromSide;
}

// A render target uploaded without pixels starts white, as its pixels would, should it be shown before a
// camera draws into it. The draw under way keeps its framebuffers and clear colour.
void ClearToWhite(const Texture& texture, GLuint name) {
  GLint drawing = 0, reading = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(1, 1, 1, 1);
  for (int face = 0; face < texture.faceCount(); ++face) {
    GLenum image = texture.isCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image, name, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDeleteFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glClearColor(clear[0], clear[1], clear[2], clear[3]);
  if (scissor) glEnable(GL_SCISSOR_TEST);
}

}  // namespace

const MeshBuffers* Upload(const Mesh& mesh, const GarbageQueue& garbage) {
  bool fresh = false;
  auto& slot = SlotFor<MeshSlot>(mesh.gpu(), garbage, fresh);
  if (fresh) {
    glGenVertexArrays(1, &slot.buffers.vertexArray);
    glGenBuffers(1, &slot.vertexBuffer);
    glGenBuffers(1, &slot.indexBuffer);
  }
  if (slot.version != mesh.version()) {
    if (!mesh.isReadable()) return slot.version ? &slot.buffers : nullptr;
    FillBuffers(mesh, slot);
    slot.version = mesh.version();
    const_cast<Mesh&>(mesh).ReleaseDataAfterUpload();
  }
  return &slot.buffers;
}

std::uint32_t Upload(const Texture& texture, const GarbageQueue& garbage, const Filtering& filtering) {
  bool fresh = false;
  auto& slot = SlotFor<TextureSlot>(texture.gpu(), garbage, fresh);
  if (fresh) glGenTextures(1, &slot.texture);
  const bool halved = SentHalved(texture, filtering);
  bool resized = slot.width != texture.width() || slot.height != texture.height() || slot.halved != halved;
  // A render target's picture lives on the card: upload its pixels only when it is new or resized.
  bool upload = texture.isRenderTarget() ? resized : slot.version != texture.version();
  // A picture whose pixels went to the card with its first upload has nothing more to send.
  if (upload && !texture.isReadable()) upload = false;
  if (!upload && slot.version == texture.version() && slot.filtering == filtering) return slot.texture;
  GLenum kind = BindingOf(texture);
  glBindTexture(kind, slot.texture);
  if (upload) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::size_t face_size = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
    const glm::ivec2 size{texture.width(), texture.height()};
    const glm::ivec2 stored = halved ? HalvedSize(size) : size;
    bool mipmaps = texture.options().mipmaps && !texture.isRenderTarget();
    const CardFormat card = CardFormatOf(texture);
    // A mipmapped picture's levels go into storage made once for its size; levels sent one by one without it
    // are each kept apart by the driver and then copied together. Such storage cannot be resized: a new size
    // takes a new texture.
    if (mipmaps && resized) {
      if (slot.width) {
        garbage->textures.push_back(slot.texture);
        glGenTextures(1, &slot.texture);
        glBindTexture(kind, slot.texture);
      }
      auto levels = static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(stored.x, stored.y))));
      glTexStorage2D(kind, levels, card.storage, stored.x, stored.y);
    }
    if (card.sent == GL_RED) ReadAlphaOnlyAsWhite(kind);
    const bool held = texture.holdsPixels() || texture.hasPainter();
    for (int face = 0; face < texture.faceCount(); ++face) {
      GLenum image = texture.isCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
      std::span<const Color32> pixels =
          held ? texture.pixels().subspan(static_cast<std::size_t>(face) * face_size, face_size)
               : std::span<const Color32>();
      UploadImage(image, pixels, size, card, mipmaps, resized, halved);
    }
    if (!held) ClearToWhite(texture, slot.texture);
    slot.width = texture.width();
    slot.height = texture.height();
    slot.halved = halved;
    const_cast<Texture&>(texture).ReleasePixelsAfterUpload();
  }
  SetSampling(texture, filtering);
  slot.version = texture.version();
  slot.filtering = filtering;
  return slot.texture;
}

std::uint32_t TargetFramebuffer(const Texture& texture, const GarbageQueue& garbage, int face) {
  bool resized = true;
  if (auto* slot = dynamic_cast<TextureSlot*>(texture.gpu().slot.get())) {
    resized = slot->garbage != garbage || slot->width != texture.width() || slot->height != texture.height();
  }
  std::uint32_t name = Upload(texture, garbage);
  auto& slot = *static_cast<TextureSlot*>(texture.gpu().slot.get());
  GLenum image = texture.isCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face) : GL_TEXTURE_2D;
  if (slot.framebuffer && !resized && slot.face == face) return slot.framebuffer;
  if (!slot.framebuffer) glGenFramebuffers(1, &slot.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, image, name, 0);
  slot.face = face;
  if (!resized) return slot.framebuffer;
  if (texture.options().depth) {
    if (!slot.depth) glGenRenderbuffers(1, &slot.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, slot.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, slot.depth);
  }
  return slot.framebuffer;
}

}  // namespace platform::gl
