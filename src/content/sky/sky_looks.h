#pragma once
// The sky presets as the table assets/sky.json describes them: the colours of a dome picture, its sun or
// moon, its clouds and stars, and the light and fog of the scene under it.

#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "world/sky/sky_clock.h"
#include "world/sky/sky_sample.h"

namespace talvyn::content {

inline constexpr const char* kSkyTable = "sky.json";

struct SkyLook {
  std::string name;
  sky::SkyList list = sky::SkyList::kDay;
  int seed = 1;  // of the clouds and stars
  platform::Color zenith, horizon;
  platform::Color fog;          // also the horizon's: the far ground fades into the sky
  glm::vec2 sunUv{0.5f, 0.5f};  // the sun's (or moon's) place on the dome picture
  float sunSize = 2;            // degrees across
  platform::Color sunColor;     // the disc
  platform::Color glow;         // the halo round it and the sky's warmth on its side
  float glowStrength = 0.5f;    // 0..1
  platform::Color light, ambient, shadow;
  float fogginess = 0.3f;  // 0..1
  float clouds = 0;        // share of the sky they cover, 0..1
  platform::Color cloudLit, cloudShade;
  float stars = 0;  // 0 none .. 1 a clear night's
  bool moon = false;
};

// The presets, or none (with the fault logged) when the table is broken.
std::optional<std::vector<SkyLook>> ReadSkyLooks();

// The sky's record of a preset; its sun shines from its place on the dome towards the centre.
SkySample SampleOf(const SkyLook& look);

}  // namespace talvyn::content
