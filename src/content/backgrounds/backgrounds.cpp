/*
 * Registers what the world needs to show the backgrounds: a template and a sharp cubemap for each
 * entry of kBackgroundKinds, then one matte cubemap, the backgrounds' own extra registrations and
 * the viewing scene. The table drives the loop, so a new entry gets its template and cubemap from
 * there, but a Register function of its own must be called by hand.
 */
#include "content/backgrounds/backgrounds.h"

#include "content/backgrounds/background_cubes.h"
#include "content/backgrounds/background_list.h"
#include "content/backgrounds/backgrounds_scene.h"
#include "content/backgrounds/scene_reflections.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"
#include "world/sky/background.h"

namespace talvyn::content {

// For "sochi" this gives "Backgrounds/sochi/Background"; the viewing scene builds its path here
// too, so registration and lookup agree.
std::string BackgroundTemplatePath(std::string_view name) { return "Backgrounds/" + std::string(name) + "/Background"; }

void RegisterBackgrounds(platform::World& world) {
  platform::Resources& resources = world.resources();
  for (const backgrounds::BackgroundKind& kind : backgrounds::kBackgroundKinds) {
    resources.AddTemplate(BackgroundTemplatePath(kind.name), [build = kind.build](platform::Object& root) {
      // Added before build runs, because the build functions expect a root that already carries
      // its Background.
      root.AddComponent<Background>();
      build(root);
    });
    resources.AddAsset<platform::Texture>("Cubemaps/" + std::string(kind.name), [along = kind.reflection] {
      return backgrounds::PaintReflection(along, false);
    });
  }
  // Of the backgrounds only "sochi" has a matte reflection of its own; matte paint elsewhere takes a highway's.
  resources.AddAsset<platform::Texture>(
      "Cubemaps/sochi_low", [] { return backgrounds::PaintReflection(backgrounds::SochiReflection, true); });
  backgrounds::RegisterPolygonOnline(world);
  backgrounds::RegisterMrw(world);
  backgrounds::RegisterSochi(world);
  backgrounds::RegisterMyachkovo(world);
  backgrounds::RegisterRs(world);
  backgrounds::RegisterSmotra(world);
  backgrounds::RegisterBridge(world);
  backgrounds::RegisterKosa(world);
  backgrounds::RegisterBlackhole(world);
  backgrounds::RegisterSceneReflections(world);
  world.resources().AddScene(kBackgroundsSceneName, BuildBackgroundsScene);
}

}  // namespace talvyn::content
