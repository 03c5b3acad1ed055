#pragma once
// The ground's surfaces, shared by every collider laid on them so that a wheel can tell which one it runs on.

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kAsphalt = "PhysicMaterials/asphalt";
inline constexpr const char* kDirt = "PhysicMaterials/dirt";
inline constexpr const char* kGravel = "PhysicMaterials/gravel";
inline constexpr const char* kGrass = "PhysicMaterials/grass";
inline constexpr const char* kSand = "PhysicMaterials/sand";
inline constexpr const char* kIce = "PhysicMaterials/ice";

void RegisterSurfaceMaterials(platform::World& world);

}  // namespace talvyn::content
