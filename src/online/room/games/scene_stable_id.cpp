/*
 * Adds weighted name lengths to a weighted, rounded position. Renaming or moving an object or its
 * parent can change the id, so both sides must compute it from the same names and the same
 * position.
 */
#include "online/room/games/scene_stable_id.h"

#include "platform/math/rounding.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/utf8.h"

namespace talvyn {

namespace {

constexpr std::int32_t kParentNameWeight = 92;
constexpr std::int32_t kOwnNameWeight = 7;
constexpr float kWeightX = 300;
constexpr float kWeightY = 800;
constexpr float kWeightZ = 10;
constexpr char32_t kLastBasicPlane = 0xFFFF;

// Sums that wrap like the 32-bit integers the rule is defined on.
std::int32_t Wrapped(std::int64_t a, std::int64_t b) {
  // Unsigned addition wraps where signed overflow would be undefined: 2147483647 plus 1 gives
  // -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

std::int32_t TextUnits16(std::string_view utf8) {
  std::int32_t units = 0;
  for (const char32_t c : platform::DecodeUtf8(utf8)) units += c > kLastBasicPlane ? 2 : 1;
  return units;
}

// "Door" under "Gate" at (1.5, 0, 2) gives 4 * 92 = 368 for the parent, 4 * 7 = 28 for its own
// name and 450 + 0 + 20 = 470 for the position: 866 in all. Different objects can therefore share
// an id.
std::int32_t SceneStableId(std::string_view own_name, const std::string_view* parent_name, glm::vec3 position) {
  const std::int32_t p = parent_name ? TextUnits16(*parent_name) * kParentNameWeight : 0;
  const std::int32_t n = TextUnits16(own_name) * kOwnNameWeight;
  // Each step is stored as a float, so that no wider intermediate changes the result on any machine.
  const float x_part = position.x * kWeightX;
  const float y_part = position.y * kWeightY;
  const float xy = x_part + y_part;
  const float z_part = position.z * kWeightZ;
  const float v = xy + z_part;
  const std::int32_t r = platform::RoundToInt(v);
  return Wrapped(Wrapped(p, n), r);
}

std::int32_t SceneStableId(const platform::Transform& object) {
  const platform::Transform* parent = object.parent();
  if (parent == nullptr) return SceneStableId(object.object().name(), nullptr, object.position());
  const std::string_view parent_name = parent->object().name();
  return SceneStableId(object.object().name(), &parent_name, object.position());
}

}  // namespace talvyn
