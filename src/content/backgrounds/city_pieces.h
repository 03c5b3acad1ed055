#pragma once
// Pieces of the city maps' buildings, built into a background's Scenery: roofs and domes of towers and
// churches, battlements, lamp standards, and whole blocks of houses with their facades.

#include <glm/glm.hpp>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::content::backgrounds {

class Scenery;

// An onion dome of `radius` m at its widest, standing on y = 0 and rising 2.1 radii to its point.
kit::MeshData OnionDome(float radius);

// A pointed roof of `sides` faces over a square or polygon of `half` m from the middle to a side's middle,
// standing on `base`.
void TentRoof(Scenery& s, int slot, glm::vec3 base, float half, float height, int sides = 4);

// A swallowtail merlon centred on `base` (the top of the wall), its face across `yaw`.
void Merlon(Scenery& s, int slot, glm::vec3 base, float yaw);

// A street lamp on `base`: its post in `post`, the lantern's glass in `glow`.
void LampStandard(Scenery& s, int post, int glow, glm::vec3 base);

// A house block from `min` to `max` (x, z) of `height` m: the facade in bays of `bay` m by storeys of
// `storey` m, a cornice of `cornice` slot round its top and a low roof.
struct HouseBlock {
  glm::vec2 min, max;
  float height = 16;
  int facade = 0, cornice = 0, roof = 0;
  float bay = 4, storey = 4;  // m
  float base = 0;             // m: the ground it stands on
};
void House(Scenery& s, const HouseBlock& block);

}  // namespace talvyn::content::backgrounds
