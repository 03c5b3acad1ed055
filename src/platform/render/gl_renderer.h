#pragma once
// Draws with OpenGL ES 3.0 into our own framebuffer, then shows it on the window. Render targets get a
// framebuffer each. Shader variants are compiled on first use; one that fails is logged once and skipped.
#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace platform {

class Window;

class GlRenderer : public Renderer {
 public:
  explicit GlRenderer(Window& window);
  ~GlRenderer() override;

  void Render(World& world) override;
  glm::ivec2 screenSize() const override;
  Texture ReadScreen() override;
  void ReadBack(Texture& target) override;
  const FrameStats& stats() const override;
  // The graphics device, as the driver names it.
  const std::string& deviceName() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform
