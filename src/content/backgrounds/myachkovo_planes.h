#pragma once
// The light planes parked round the airfield: a low-winged two-seat trainer with a round engine, and a
// high-winged four-seat tourer. Drawn into a scenery, with the boxes that stop a car at them.

#include <glm/glm.hpp>

#include <vector>

#include "content/backgrounds/room_map_extras.h"

namespace talvyn::content::backgrounds {

class Scenery;

struct PlaneSlots {
  int body, trim, glass, dark;
};

enum class PlaneKind { kTrainer, kTourer };

// A plane standing on its wheels at `at`, its nose along `heading` (degrees about the vertical).
void LightPlane(Scenery& s, const PlaneSlots& slots, PlaneKind kind, glm::vec3 at, float heading);
std::vector<SolidBox> LightPlaneBlocks(PlaneKind kind, glm::vec3 at, float heading);

}  // namespace talvyn::content::backgrounds
