/*
 * Turns quality levels into sampling, shading and detail choices, and holds the parts of Renderer
 * that do not depend on how it draws.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

Filtering FilteringFor(int quality, bool software) {
  constexpr float kHardware[kQualityLevels] = {1, 1, 1, 2, 4, 8, 16};
  constexpr float kSoftware[kQualityLevels] = {1, 1, 1, 1, 1, 2, 4};
  // The level indexes the tables, so it is clamped first: 9 counts as 6, giving anisotropy 16 in
  // hardware and 4 in software.
  quality = std::clamp(quality, 0, kQualityLevels - 1);
  auto level = static_cast<std::size_t>(quality);
  return {.trilinear = quality >= 1,
          .anisotropy = software ? kSoftware[level] : kHardware[level],
          .halveLarge = PlainShadingAt(quality)};
}

// Takes any integer without clamping; FilteringFor() uses the same limit to halve large textures.
bool PlainShadingAt(int quality) {
  constexpr int kHighestPlainLevel = 1;
  return quality <= kHighestPlainLevel;
}

float LodBiasAt(int quality) {
  constexpr float kBias[kQualityLevels] = {0.35f, 0.5f, 0.7f, 0.85f, 1, 1, 1};
  return kBias[static_cast<std::size_t>(std::clamp(quality, 0, kQualityLevels - 1))];
}

void Renderer::SetQuality(int level) { quality_ = std::clamp(level, 0, kQualityLevels - 1); }

bool Renderer::SaveScreenshot(const std::string& path) { return ReadScreen().SavePng(path); }

void DrawEachFrame(World& world, Renderer& renderer) {
  // The handler keeps references, not copies, and draws with whatever quality is set at that
  // moment.
  world.AddStageHandler(FrameStage::kDraw, [&world, &renderer] { renderer.Render(world); });
}

}  // namespace platform
