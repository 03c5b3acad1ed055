#pragma once
// The arithmetic of the map-wide lightmap: where a world point falls on the texture, which texels a light's
// stamp covers, how the stamps add up, and stamps turned for lights that are not round.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace talvyn::night {

inline constexpr int kLightmapSize = 1024;  // texels a side
// Stamps land this many texels to the right (+x) of their light; whoever reads the map shifts back.
inline constexpr float kStampShiftX = 2;

enum class LightSourceMode { on = 0, off = 1, night_only = 2, day_only = 3 };

// Whether a light of this mode shines now.
bool Shines(LightSourceMode mode, bool night);

// One texel that a stamp would light: its place on the map (texels, not yet rounded), the stamp's colour
// with its alpha times the light's strength, and the light's mode.
struct NewPixelInfo {
  float x = 0, y = 0;
  platform::Color color;
  LightSourceMode mode = LightSourceMode::on;
};

// A world point's place on the map, 0..1 in each direction: the map repeats every 1 / `scale` m along both
// x and z.
glm::vec2 MapPoint(glm::vec3 world, float scale);

// Appends the texels of `stamp` centred at the map point `at`, each wrapped once across the edges; those
// still off the map are left out.
void StampTexels(const platform::Texture& stamp, glm::vec2 at, float strength, LightSourceMode mode,
                 std::vector<NewPixelInfo>& out);

// Adds up stamped texels: each lights its nearest texel (halves to even) by its colour times its alpha, and
// its alpha squared. The sums are clamped to 0..1 only when written into a picture.
class LightAccumulator {
 public:
  explicit LightAccumulator(int size = kLightmapSize);

  void Add(const NewPixelInfo& texel);
  // Clears `target` (size × size) and writes the sums into it; the sums start again from nothing.
  void WriteInto(platform::Texture& target);

 private:
  struct Term {
    int texel;  // row * size + column
    platform::Color light;
  };
  int size_;
  // The terms as they came. A map's lamps light a few thousand of its million texels, so the terms are kept
  // rather than a sum for every texel (16 MB), and added up per texel, in the order they came, when written.
  std::vector<Term> terms_;
};

// A round stamp for a pool of light of `radius` m on a map of `texel` m texels: `colour`, its alpha falling off
// smoothly from 1 under the light to 0 at the rim.
std::shared_ptr<platform::Texture> RoundStamp(float radius, platform::Color colour, float texel);

// A new picture of the same size turned by `degrees` about its centre (whole-number halves, sources
// truncated); what falls outside is transparent black.
std::shared_ptr<platform::Texture> TurnedStamp(const platform::Texture& stamp, float degrees);
// The same turned about its exact centre, the sources rounded to the nearest texel (halves to even).
std::shared_ptr<platform::Texture> TurnedStampRounded(const platform::Texture& stamp, float degrees);

}  // namespace talvyn::night
