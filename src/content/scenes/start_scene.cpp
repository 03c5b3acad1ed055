#include "content/scenes/scenes.h"
#include "core/startup/set_ru_first_launch.h"
#include "core/startup/startup.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"

namespace talvyn::content {

void BuildStartScene(platform::World& world) {
  // A camera so that the one frame before the garage loads clears the screen instead of showing garbage.
  platform::Object& eye = world.CreateObject("Main Camera");
  eye.SetTag("MainCamera");
  eye.AddComponent<platform::Camera>();
  platform::Object& startup = world.CreateObject("Startup");
  startup.AddComponent<Startup>();
  // A fresh installation on a Russian or Ukrainian device starts in Russian; elsewhere the texts start in
  // English. A language the player has chosen stays, also when the device's language changes later.
  const platform::SystemLanguage language = world.device().Language();
  const bool russian_device =
      language == platform::SystemLanguage::kRussian || language == platform::SystemLanguage::kUkrainian;
  if (russian_device && !world.plainSettings().HasKey("Lang")) {
    startup.AddComponent<SetRuFirstLaunch>();
  }
}

}  // namespace talvyn::content
