#pragma once
// Draws the world's interface over the finished picture: each layer's quads back to front through the
// "interface" shader, blended, with no depth test, cut by their clip rectangles. Glyph atlas pages live
// here as one-channel textures and are uploaded again when the atlas changes; sprites are the world's
// texture assets, by key. A quad with a material of its own is drawn as that material's picture pass fitted
// to the quad's rectangle.
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/render/gl/gl_garbage.h"

namespace platform {
class Texture;
class World;
struct FrameStats;
}  // namespace platform

namespace platform::gl {

class Drawer;
class Program;

class InterfacePainter {
 public:
  explicit InterfacePainter(GarbageQueue garbage);
  ~InterfacePainter();
  InterfacePainter(const InterfacePainter&) = delete;
  InterfacePainter& operator=(const InterfacePainter&) = delete;

  // Into the bound framebuffer, whose size is `screen` pixels; `drawer` draws the quads that have materials.
  void Draw(World& world, glm::ivec2 screen, FrameStats& stats, Drawer& drawer);

 private:
  struct Page {
    std::uint32_t texture = 0;
    std::uint32_t version = 0;
  };
  // A batch's texture and whether it holds coverage; texture 0 when the key names nothing.
  struct Source {
    std::uint32_t texture = 0;
    bool coverage = false;
  };

  bool Ready();
  Source Resolve(World& world, const std::string& key, std::vector<std::shared_ptr<Texture>>& held);
  std::uint32_t PageTexture(int page);
  void Use(const Program& program, const glm::mat4& projection);

  GarbageQueue garbage_;
  bool tried_ = false;
  std::unique_ptr<Program> plain_, coverage_;
  std::uint32_t vertex_array_ = 0, vertex_buffer_ = 0;
  std::shared_ptr<Texture> white_;
  std::vector<Page> pages_;
  std::set<std::string, std::less<>> missing_;  // keys already reported
};

}  // namespace platform::gl
