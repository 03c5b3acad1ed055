#pragma once
// The renderer without a screen: it builds every camera's draw list and counts, and draws nothing.
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

class Camera;
class RenderScene;
struct DrawItem;

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(glm::ivec2 screen_size = {1280, 720}) : screen_size_(screen_size) {}

  void Render(World& world) override;
  glm::ivec2 screenSize() const override { return screen_size_; }
  Texture ReadScreen() override;
  void ReadBack(Texture& /*target*/) override {}
  const FrameStats& stats() const override { return stats_; }

 private:
  void Count(const std::vector<DrawItem>& items);
  void DrawCamera(const RenderScene& scene, Camera& camera);

  glm::ivec2 screen_size_;
  FrameStats stats_;
};

}  // namespace platform
