/*
 * Blends the colours of the sky's two current samples and sets them as shader globals of the
 * scene, for materials to read.
 */
#include "content/sky/sky_reflection_colours.h"

#include "content/sky/sky_painting.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace talvyn::content {

void SkyReflectionColours::LateUpdate() {
  const Sky* sky = GetComponent<Sky>();
  if (!sky || !colours) return;
  auto find = [&](const SkySample& sample) {
    auto it = colours->find(sample.TextureName);
    // A preset missing from the map mirrors its own fog colour, at the top as well as the horizon.
    return it != colours->end() ? it->second : Colours{sample.FogColor, sample.FogColor};
  };
  const Colours first = find(sky->sample1), second = find(sky->sample2);
  // The second sample's weight alone drives the blend: 0 shows the first, 1 the second.
  const float t = std::clamp(sky->a2, 0.0f, 1.0f);
  platform::RenderScene& scene = platform::RenderScene::Of(world());
  const platform::Color horizon = platform::Lerp(first.horizon, second.horizon, t);
  scene.globals().Set(platform::PropertyToId("_SkyTopColor"), platform::Lerp(first.top, second.top, t));
  scene.globals().Set(platform::PropertyToId("_SkyHorizonColor"), horizon);
  scene.globals().Set(platform::PropertyToId("_GroundColor"), GroundBelowSky(scene.settings().fogColor));
}

}  // namespace talvyn::content
