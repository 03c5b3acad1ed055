#include "platform/animation/two_bone_ik.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float kTiny = 1e-5f;  // m: shorter than this counts as no length at all

// The part of `v` across `axis` (a unit vector), as a unit vector; zero when there is none.
glm::vec3 Across(glm::vec3 v, glm::vec3 axis) {
  glm::vec3 across = v - axis * glm::dot(v, axis);
  float length = glm::length(across);
  return length < kTiny ? glm::vec3(0) : across / length;
}

// The side the middle joint bends toward: the hint's, else the present bend's, else any side.
glm::vec3 BendSide(const TwoBoneLimb& limb, glm::vec3 reach, glm::vec3 hint) {
  glm::vec3 side = Across(hint - limb.root, reach);
  if (side == glm::vec3(0)) side = Across(limb.middle - limb.root, reach);
  if (side == glm::vec3(0)) side = Across(glm::vec3(0, 1, 0), reach);
  if (side == glm::vec3(0)) side = Across(glm::vec3(1, 0, 0), reach);
  return side;
}

}  // namespace

TwoBoneLimb SolveTwoBone(const TwoBoneLimb& limb, glm::vec3 goal, glm::vec3 hint) {
  float upper = glm::distance(limb.root, limb.middle);
  float lower = glm::distance(limb.middle, limb.end);
  glm::vec3 to_goal = goal - limb.root;
  float distance = glm::length(to_goal);
  if (distance < kTiny || upper < kTiny || lower < kTiny) return limb;  // no direction to reach in
  glm::vec3 reach = to_goal / distance;
  // Law of cosines in the bend plane: the middle joint sits `along` the reach and `out` to the side.
  float span = std::clamp(distance, std::abs(upper - lower), upper + lower);
  float along = (upper * upper - lower * lower + span * span) / (2 * span);
  float out = std::sqrt(std::max(upper * upper - along * along, 0.0f));
  glm::vec3 side = BendSide(limb, reach, hint);
  return {limb.root, limb.root + reach * along + side * out, limb.root + reach * span};
}

glm::quat TurnBetween(glm::vec3 from, glm::vec3 to) {
  float from_length = glm::length(from);
  float to_length = glm::length(to);
  if (from_length < kTiny || to_length < kTiny) return {1, 0, 0, 0};
  return glm::quat(from / from_length, to / to_length);  // glm handles opposite directions too
}

}  // namespace platform
