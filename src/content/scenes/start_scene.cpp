#include "content/scenes/scenes.h"
#include "core/startup/startup.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace talvyn::content {

void BuildStartScene(platform::World& world) {
  // A camera so that the one frame before the garage loads clears the screen instead of showing garbage.
  platform::Object& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<platform::Camera>();
  world.CreateObject("Startup").AddComponent<Startup>();
}

}  // namespace talvyn::content
