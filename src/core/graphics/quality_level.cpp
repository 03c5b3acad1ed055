#include "core/graphics/quality_level.h"

#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace talvyn {

QualityLevel* FindQualityLevel(platform::World& world) { return world.Find<QualityLevel>(kGraphicsObjectName); }

QualityLevel& InstallQualityLevel(platform::World& world, platform::Renderer& renderer) {
  platform::Object& graphics = world.CreateObject(std::string(kGraphicsObjectName));
  world.KeepAcrossScenes(graphics);
  return graphics.AddComponent<RendererQualityLevel>(renderer);
}

int RendererQualityLevel::CurrentQualityLevel() const { return renderer_.quality(); }

// The renderer rebuilds what a level decides before its next picture, which is the soonest it can matter, so
// an expensive change needs nothing more.
void RendererQualityLevel::SetQualityLevel(int level, bool /*apply_expensive_changes*/) { renderer_.SetQuality(level); }

}  // namespace talvyn
