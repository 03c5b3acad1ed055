#pragma once
// The id that every game in a room gives a door or a lock, worked out from the scene alone: the lengths of the
// object's and its parent's names and where the object stands. The room server and every client compute it the
// same way, so the rule's arithmetic is fixed: single precision, products and sums in one order, halves to even.

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace platform {
class Transform;
}

namespace talvyn {

// Name lengths in 16-bit text units (a character beyond the basic plane counts twice).
std::int32_t TextUnits16(std::string_view utf8);

// The id of an object named `own_name` at world position `position` whose parent is named `parent_name`
// (none: no parent).
std::int32_t SceneStableId(std::string_view own_name, const std::string_view* parent_name, glm::vec3 position);
std::int32_t SceneStableId(const platform::Transform& object);

}  // namespace talvyn
