#pragma once
// The materials and meshes that every highway, the route map and the test ground share, made on first use.

#include <memory>

namespace platform {
class Material;
class Mesh;
class Resources;
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr const char* kAsphaltMaterial = "Materials/Road/asphalt";
inline constexpr const char* kVergeMaterial = "Materials/Road/verge";
inline constexpr const char* kGrassMaterial = "Materials/Road/grass";
inline constexpr const char* kPaintMaterial = "Materials/Road/lines";
inline constexpr const char* kPropsMaterial = "Materials/Road/props";
inline constexpr const char* kGlowMaterial = "Materials/Road/glow";
inline constexpr const char* kWaterMaterial = "Materials/Road/water";
inline constexpr const char* kTreeMaterial = "Materials/Road/trees";
inline constexpr const char* kFirMesh = "Meshes/Road/fir";
inline constexpr const char* kLeafyTreeMesh = "Meshes/Road/leafy_tree";
inline constexpr const char* kFarFirMesh = "Meshes/Road/far_fir";
inline constexpr const char* kFarLeafyTreeMesh = "Meshes/Road/far_leafy_tree";

void RegisterRoadAssets(platform::Resources& resources);
// Starts making the painted ground materials and the tree meshes on worker threads, for a scene that is
// about to use them; nothing for those already made.
void MakeRoadAssetsAhead(platform::Resources& resources);

std::shared_ptr<platform::Material> RoadMaterial(platform::World& world, const char* path);
std::shared_ptr<platform::Mesh> RoadMesh(platform::World& world, const char* path);

}  // namespace talvyn::content
