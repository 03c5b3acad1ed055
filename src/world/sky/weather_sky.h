#pragma once
// The sky under a mission's weather: as its rain comes on, cloud covers the dome, the sun dims behind it and a
// grey fog closes in, and the drops take the light they fall in. It works on what the sky has set this frame, after the
// sky, so that the clock, the presets and the night go on underneath, and it is only as strong as the weather is.

#include "platform/math/color.h"
#include "platform/render/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class KorWeather;
class Sky;

namespace sky {

// The light of the scene as the sky sets it for one frame.
struct SkyLight {
  platform::Color sun, ambient, fog;
  float fogStart = 0, fogEnd = 0;  // m
};

// The same under a cover of cloud; `cloud` is the cover's colour, its alpha how much of the dome it hides.
struct WeatherLight {
  SkyLight light;
  platform::Color cloud{0, 0, 0, 0};
};

// The scene's light at a weather level from 0 (clear: the light as it is) to 1 (full rain). The cover takes its
// brightness from the clear fog, so that rain by day is a pale grey and rain at night a dark one.
WeatherLight UnderWeather(const SkyLight& clear, float level);

// How much of their daylight colour the drops of rain show under this light, 0..1: all of it by day, little at
// night, where they would otherwise hang bright in the dark.
float DropsShare(const SkyLight& light);

}  // namespace sky

// On the object that carries the mission's `KorWeather`.
class WeatherSky : public platform::Component {
 public:
  platform::Handle<Sky> sky;
  platform::Handle<KorWeather> weather;

  void Start() override;
  void LateUpdate() override;

 private:
  void LightTheDrops(const sky::SkyLight& light);

  platform::Handle<platform::ParticleSystem> drops_;
  platform::Color drops_start_, drops_end_;  // their colours in daylight
};

}  // namespace talvyn
