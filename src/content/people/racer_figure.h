#pragma once
// The driver on foot, "Props/racer2": a jointed figure in a racing suit and helmet, with the animator that
// plays his clips and a foot component on each foot bone.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string_view>
#include <vector>

#include "content/kit/mesh/mesh_data.h"

namespace platform {
class Material;
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr std::string_view kRacerTemplate = "Props/racer2";

void BuildRacer(platform::Object& root);
// The seated driver's arms in the suit and gloves, "Arm.R/Forearm.R/Hand.R" and the left ones, hanging
// from shoulders placed in `parent`'s axes.
void BuildDriverArms(platform::Object& parent, glm::vec3 right_shoulder, glm::vec3 left_shoulder);
// Every piece of the suit under `under` wears the paint the player chose for the driver of the car: stored
// under the car's keys, shown on the figure beside the car and on the arms at the wheel, and sent to the other
// players of a room with the car.
void AddSuitPaints(platform::Object& under);
void RegisterRacer(platform::World& world);

// The driver in his seat as seen through a car's windows, in the car's frame: his eyes at `eye`, leaning back
// into the seat, his hands on the rim of the steering wheel round `wheel_centre` (`column`: the wheel's axes,
// +z along the column towards him, +x to his left; `rim_radius` in m). Its submeshes take the suit, glove,
// helmet, visor and skin materials of SeatedRacerMaterials, in that order.
kit::MeshData BuildSeatedRacer(glm::vec3 eye, glm::vec3 wheel_centre, const glm::quat& column, float rim_radius);
std::vector<std::shared_ptr<platform::Material>> SeatedRacerMaterials(platform::World& world);

}  // namespace talvyn::content
