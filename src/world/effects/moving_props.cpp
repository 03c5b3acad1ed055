#include "world/effects/moving_props.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr float kBobHeight = 0.4f;       // m
constexpr float kBobRate = 0.8f;         // radians per second
constexpr float kRotorRate = 10000.05f;  // degrees per second
constexpr float kTestTurnRate = 10;      // degrees per second

}  // namespace

void KorTimeMoving::StartMove() {
  start_time_ = world().time().timeSinceLevelLoad;
  last_position_ = (obj ? *obj : transform()).position();
  moving_ = true;
}

void KorTimeMoving::Update() {
  if (!moving_ || trajectory.empty()) return;
  platform::Transform& moved = obj ? *obj : transform();
  const int n = static_cast<int>(trajectory.size());
  const float elapsed = static_cast<float>(world().time().timeSinceLevelLoad - start_time_);
  const float T = trajectory_time;
  const int k = static_cast<int>(std::floor(elapsed / T * static_cast<float>(n)));
  const int cur = std::min(k, n - 1);
  const int next = std::min(k + 1, n - 1);
  if (next > n - 2) {
    moved.SetPosition(moved.position() + speed);
    return;
  }
  const float cur_time = static_cast<float>(cur) / static_cast<float>(n) * T;
  const float next_time = static_cast<float>(next) / static_cast<float>(n) * T;
  const float t = std::clamp((elapsed - cur_time) / (next_time - cur_time), 0.f, 1.f);
  const PathPoint& a = trajectory[static_cast<std::size_t>(cur)];
  const PathPoint& b = trajectory[static_cast<std::size_t>(next)];
  const glm::vec3 position = a.position + (b.position - a.position) * t;
  moved.SetPositionAndRotation(position, platform::Nlerp(a.rotation, b.rotation, t));
  speed = position - last_position_;
  last_position_ = position;
}

// Each boat takes a phase of its own from where it floats, so that boats side by side rise and fall apart.
// It draws on a source of its own: taking from the world's would reshuffle the level's traffic whenever a
// boat were added to a lake.
void Kater::Start() {
  start_ = transform().position();
  const glm::ivec3 cell(glm::floor(start_ * 10.f));
  const auto seed = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x) * 73856093u ^
                                               static_cast<std::uint32_t>(cell.y) * 19349663u ^
                                               static_cast<std::uint32_t>(cell.z) * 83492791u);
  phase_ = 2 * platform::Random(seed).Value();
}

void Kater::FixedUpdate() {
  const float time = static_cast<float>(world().time().timeSinceLevelLoad);
  glm::vec3 p = start_;
  p.y += kBobHeight * std::sin(phase_ + time * kBobRate);
  transform().SetPosition(p);
}

void KorRotator::Update() { transform().Rotate(rotation * world().time().deltaTime); }

void vint_rotator::Update() {
  transform().Rotate(platform::AngleAxis(kRotorRate * world().time().deltaTime, {0, 1, 0}));
}

void TestRotarion::FixedUpdate() {
  transform().Rotate(platform::AngleAxis(kTestTurnRate * world().time().deltaTime, {0, 1, 0}));
}

}  // namespace talvyn
