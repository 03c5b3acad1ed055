#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

void Renderer::SetQuality(int level) { quality_ = std::clamp(level, 0, kQualityLevels - 1); }

bool Renderer::SaveScreenshot(const std::string& path) { return ReadScreen().SavePng(path); }

void DrawEachFrame(World& world, Renderer& renderer) {
  world.AddStageHandler(FrameStage::kDraw, [&world, &renderer] { renderer.Render(world); });
}

}  // namespace platform
