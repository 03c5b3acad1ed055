#include "world/sky/weather_sky.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"
#include "world/sky/weather.h"

namespace talvyn {

namespace sky {

namespace {

using platform::Color;

constexpr float kSunThroughCloud = 0.3f;        // share of the sun's light that full cloud lets through
constexpr float kSkyLightFromSun = 0.12f;       // share of the sun's brightness that the cloud spreads as sky light
constexpr float kCoverBrightness = 0.75f;       // the cover against the clear fog's brightness
constexpr float kCloudCover = 0.85f;            // how much of the dome full cloud hides
constexpr float kRainFogStart = 5;              // m
constexpr float kRainFogEnd = 190;              // m: in full rain the land greys out a couple of hundred metres off
constexpr Color kRainTint{0.94f, 0.97f, 1, 1};  // rain's grey leans a little to blue
// The drops: the light on an upright streak (the sky's all round, about half the sun's) against a clear day's,
// and the least share they keep, so that headlamps and lamps still find them.
constexpr float kDaylightOnDrops = 0.7f;
constexpr float kDropsLeast = 0.2f;

float Brightness(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Color Grey(float brightness) {
  return {kRainTint.r * brightness, kRainTint.g * brightness, kRainTint.b * brightness, 1};
}

}  // namespace

WeatherLight UnderWeather(const SkyLight& clear, float level) {
  const float w = std::clamp(level, 0.0f, 1.0f);
  const Color cover = Grey(Brightness(clear.fog) * kCoverBrightness);
  const Color sky_light = Grey(Brightness(clear.ambient) + kSkyLightFromSun * Brightness(clear.sun));
  WeatherLight weather;
  weather.light.sun = Lerp(clear.sun, clear.sun * kSunThroughCloud, w);
  weather.light.sun.a = clear.sun.a;
  weather.light.ambient = Lerp(clear.ambient, sky_light, w);
  weather.light.fog = Lerp(clear.fog, cover, w);
  weather.light.fogStart = clear.fogStart + (std::min(clear.fogStart, kRainFogStart) - clear.fogStart) * w;
  weather.light.fogEnd = clear.fogEnd + (std::min(clear.fogEnd, kRainFogEnd) - clear.fogEnd) * w;
  weather.cloud = {cover.r, cover.g, cover.b, kCloudCover * w};
  return weather;
}

float DropsShare(const SkyLight& light) {
  const float on_drops = Brightness(light.ambient) + 0.5f * Brightness(light.sun);
  return std::clamp(on_drops / kDaylightOnDrops, kDropsLeast, 1.0f);
}

}  // namespace sky

void WeatherSky::Start() {
  sky = world().Find<Sky>("Sky");
  weather = GetComponent<KorWeather>();
  platform::Object* rain = weather ? weather->rain.get() : nullptr;
  drops_ = rain ? rain->GetComponentInChildren<platform::ParticleSystem>() : nullptr;
  if (drops_) {
    drops_start_ = drops_->startColor;
    drops_end_ = drops_->endColor;
  }
}

void WeatherSky::LightTheDrops(const sky::SkyLight& light) {
  if (!drops_) return;
  const float share = sky::DropsShare(light);
  auto lit = [share](platform::Color c) { return platform::Color{c.r * share, c.g * share, c.b * share, c.a}; };
  drops_->startColor = lit(drops_start_);
  drops_->endColor = lit(drops_end_);
}

void WeatherSky::LateUpdate() {
  if (!sky || !weather || sky->hide_update) return;
  const float level = weather->weather_lerp;
  platform::RenderSettings& settings = platform::RenderScene::Of(world()).settings();
  const sky::SkyLight clear{.sun = sky->l ? sky->l->color : platform::kBlack,
                            .ambient = settings.ambientLight,
                            .fog = settings.fogColor,
                            .fogStart = settings.fogStartDistance,
                            .fogEnd = settings.fogEndDistance};
  const sky::WeatherLight rain = sky::UnderWeather(clear, level);
  if (sky->up) sky->up->SetColor("_Overcast", rain.cloud);
  if (level <= 0) return;
  if (sky->l) sky->l->color = rain.light.sun;
  LightTheDrops(rain.light);
  if (sky->down) sky->down->SetColor(rain.light.fog);
  // Under water the water camera owns the fog and the ambient light; with the fog switched off (the lowest
  // detail), the rain does not bring it back.
  if (sky->underwater) return;
  settings.ambientLight = rain.light.ambient;
  if (!settings.fog) return;
  settings.fogColor = rain.light.fog;
  settings.fogStartDistance = rain.light.fogStart;
  settings.fogEndDistance = rain.light.fogEnd;
}

}  // namespace talvyn
