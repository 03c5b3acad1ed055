#pragma once
// The plants' shapes: tapered trunks and limbs, conifer tiers, leaf cards and side cards. Cards face +z
// (their front seen from +z), so a card turned to look at the camera shows its front; their normals bend
// outwards from the middle, which lights a crown of flat cards as if it were round.

#include "content/kit/mesh/mesh_data.h"
#include "content/plants/plant_looks.h"

namespace talvyn::content {

// The trunk and, for broadleaves, a few limbs into the crown.
kit::MeshData TrunkMesh(const PlantLook& look);
// A conifer's crown: stacked tiers of drooping cones.
kit::MeshData TiersMesh(const PlantLook& look);
// A card `size` m square centred on the origin.
kit::MeshData LeafCardMesh(float size);
// A card standing on the origin (moved by `offset`), `size.x` wide and `size.y` tall.
kit::MeshData StandingCard(glm::vec2 size, glm::vec3 offset = glm::vec3(0));
// A bush: overlapping standing cards that make a dome.
kit::MeshData BushMesh(const PlantLook& look);

// Where a broadleaf's leaf cards sit in its crown, m from its foot.
std::vector<glm::vec3> LeafCardPlaces(const PlantLook& look);
float LeafCardSize(const PlantLook& look);  // m

}  // namespace talvyn::content
