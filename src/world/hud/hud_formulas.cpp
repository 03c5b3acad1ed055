#include "world/hud/hud_formulas.h"

#include <cmath>

namespace talvyn::hud {

namespace {

constexpr float kFadeInEnd = 1;        // s
constexpr float kHoldEnd = 1.5f;       // s
constexpr float kSettleEnd = 3;        // s
constexpr float kSettleRate = 0.666f;  // of the way from full to the resting opacity, per second
constexpr float kDegenerate = 1e-15f;  // px: a finger on the centre has no direction

// The gate's rows and columns, as fractions of its picture.
constexpr float kLow = 0.33f, kHigh = 0.66f;
// The handle's slots while dragged.
constexpr float kLeftSlot = 0.25f, kMiddleSlotMin = 0.35f, kMiddleSlotMax = 0.55f, kRightSlot = 0.65f;

}  // namespace

std::optional<float> FadeAlpha(float t, float transparency) {
  if (t < kFadeInEnd) return t;
  if (t < kHoldEnd) return 1.0f;
  if (t < kSettleEnd) return 1 - kSettleRate * (1 - transparency) * (t - kHoldEnd);
  return std::nullopt;
}

float FingerAngle(glm::vec2 centre, glm::vec2 finger) {
  const glm::vec2 to_finger = finger - centre;
  const float length = glm::length(to_finger);
  if (length < kDegenerate) return 0;
  const float cosine = glm::clamp(to_finger.y / length, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

int GateCell(glm::vec2 p) {
  const int column = p.x < kLow ? 0 : (p.x > kLow && p.x < kHigh ? 1 : (p.x > kHigh ? 2 : -1));
  const int row = p.y > kHigh ? 0 : (p.y > kLow && p.y < kHigh ? 1 : (p.y < kLow ? 2 : -1));
  if (column < 0 || row < 0) return kNoGear;
  // Rows top, middle, bottom; columns left, middle, right.
  static constexpr int kCells[3][3] = {{2, 4, 6}, {kNoGear, 1, kNoGear}, {3, 5, 0}};
  return kCells[row][column];
}

glm::vec2 GateSlot(glm::vec2 p, glm::vec2 half) {
  const float along = (p.y - 0.5f) * 2;
  if (p.x < kLeftSlot) return {-half.x, along * half.y};
  if (p.x > kMiddleSlotMin && p.x < kMiddleSlotMax) return {0, along * half.y};
  if (p.x > kRightSlot) return {half.x, along * half.y};
  return {p.x * half.x, 0};
}

glm::vec2 GearRestCell(int gear) {
  switch (gear) {
    case 0:
      return {1, -1};
    case 2:
      return {-1, 1};
    case 3:
      return {-1, -1};
    case 4:
      return {0, 1};
    case 5:
      return {0, -1};
    case 6:
      return {1, 1};
    default:
      return {0, 0};
  }
}

}  // namespace talvyn::hud
