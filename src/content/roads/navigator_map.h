#pragma once
// What a highway carries for the car's navigator: its map picture (the material "Materials/<scene>navi") and
// the two calibration points "ZeroRef" and "NavRef", whose x and z scales are the picture's coordinates at
// their places, so the navigator can turn a position into a place on the picture.

#include <glm/glm.hpp>

#include <memory>

namespace platform {
class Material;
class World;
}  // namespace platform

namespace talvyn::content {

struct RoadRow;

// The part of the ground plane the picture shows: x, z min and max.
glm::vec4 NavigatorArea(const RoadRow& row);
// The picture's material, drawn from the row's own course.
std::shared_ptr<platform::Material> NavigatorMaterial(const RoadRow& row);
// Places "ZeroRef" and "NavRef" for the picture of NavigatorArea(row).
void AddNavigatorReferences(platform::World& world, const RoadRow& row);

}  // namespace talvyn::content
