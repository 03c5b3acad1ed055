#pragma once
// What the four open-air backgrounds share: their sky's reflection, ground sheets, ridges of hills and
// mountains on the horizon, the sea, palms, and the game's own trees placed round them.

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <string_view>

#include "content/backgrounds/scenery.h"
#include "content/kit/mesh/mesh_data.h"
#include "platform/math/color.h"

namespace platform {
class Object;
}

namespace talvyn::content::backgrounds {

// An open-air background under its own sky: the dome of the sky preset `look` (assets/sky.json), its sun as a
// light that casts soft shadows and its ambient, all fixed, so that the background keeps its mood at every
// hour; no fog, and the camera seeing `far_view` m.
void OpenAir(platform::Object& root, std::string_view look, float far_view);

// The sky preset's colour along a direction above the horizon (its painter is made once).
platform::Color LookSky(std::string_view look, glm::vec3 direction);

// A band of land on the horizon: heights (degrees of elevation seen from the car) by compass angle.
struct Skyline {
  float from = 0, to = 360;  // degrees of compass, 0 ahead (+z), 90 to the right (+x)
  float low = 2, high = 8;   // degrees of elevation, by the noise between them
  platform::Color colour;
  std::uint32_t seed = 1;
};
// The skyline's elevation (degrees) at a compass angle, or a negative number outside its range.
float SkylineAt(const Skyline& line, float compass);
// What the reflection shows along `direction`: the skylines over the sky, the ground below the horizon.
platform::Color OpenReflection(std::string_view look, std::span<const Skyline> skylines, const platform::Color& ground,
                               glm::vec3 direction);

// A ring strip standing on the ground at `radius` m that rises to the skyline seen from the origin,
// vertex-coloured from `foot` at the bottom to the skyline's colour at the top.
kit::MeshData Ridge(const Skyline& line, float radius, const platform::Color& foot);

// A flat ground sheet of size (x, z) at height `y`, its uvs in tiles of `tile` m.
kit::MeshData Ground(glm::vec2 size, float y, float tile);

// The same between two corners (x, z) of the plan.
kit::MeshData GroundBetween(glm::vec2 min, glm::vec2 max, float y, float tile);

// A palm of `height` m leaning `lean` degrees: slot `trunk` for the ringed trunk, `leaves` for the fronds.
void Palm(Scenery& scenery, int trunk, int leaves, glm::vec3 base, float height, float lean, float yaw);

// The game's plant templates ("Plants/" + name) as children of `root`, one at each place (x, z on the ground).
void PlantTrees(platform::Object& root, std::span<const std::string_view> names, std::span<const glm::vec3> places);
// Places on a ring round the origin between two radii, over a range of compass angles, spread by the seed.
std::vector<glm::vec3> RingPlaces(int count, float inner, float outer, float from, float to, std::uint32_t seed);

// Finishes that several backgrounds use.
Finish SeaFinish(std::string_view look);  // deep water mirroring the sky
Finish RidgeFinish();                     // unlit, by vertex colour, for far land

}  // namespace talvyn::content::backgrounds
