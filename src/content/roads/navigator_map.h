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

// `origin`: where the road's start lies, as the scene lays it (the test ground's strip starts short of z = 0).
// The part of the ground plane the picture shows: x, z min and max.
glm::vec4 NavigatorArea(const RoadRow& row, glm::vec3 origin = glm::vec3(0));
// The picture's material, drawn from the row's own course.
std::shared_ptr<platform::Material> NavigatorMaterial(const RoadRow& row, glm::vec3 origin = glm::vec3(0));
// Places "ZeroRef" and "NavRef" for the picture of NavigatorArea(row).
void AddNavigatorReferences(platform::World& world, const RoadRow& row, glm::vec3 origin = glm::vec3(0));

}  // namespace talvyn::content
