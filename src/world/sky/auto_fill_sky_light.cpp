/*
 * Borrows this object's own transform as a probe: for each preset in the four lists it moves to
 * the sun's dome point, turns to the sky's position and stores the resulting rotation. Until a sky
 * is found, Update tries again each frame.
 */
#include "world/sky/auto_fill_sky_light.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace talvyn {

void AutoFillSkyLightQFromUv::Update() {
  if (!start_fill || filled) return;
  if (Sky* sky = world().Find<Sky>("Sky")) Fill(*sky);
}

void AutoFillSkyLightQFromUv::Fill(Sky& sky) {
  platform::Transform& me = transform();
  const glm::vec3 centre = sky.transform().position();
  for (sky::SkyList list : {sky::SkyList::kMorning, sky::SkyList::kDay, sky::SkyList::kNight, sky::SkyList::kEvening}) {
    std::vector<SkySample>& samples = sky.List(list);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      platform::log::Info("Array.lenght={}, index={}", samples.size(), i);
      me.SetPosition(sky.UvToWorld(samples[i].LightOnUvPos));
      // LookAt aims from the current position, so the move must come first.
      me.LookAt(centre);
      samples[i].LightRotation = me.rotation();
    }
  }
  filled = true;
}

}  // namespace talvyn
