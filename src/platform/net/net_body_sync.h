#pragma once
// Keeps a networked rigid body in step: its owner sends the body's pose and velocities a number of times a
// second, and every other copy, made kinematic, shows the body as it was a short buffer ago, interpolated between
// the two snapshots around that moment (on the sender's clock, from the batch time stamps), so that other cars
// move smoothly however the packets bunch. When snapshots stop coming the copy holds the last one.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <deque>

#include "platform/net/net_behaviour.h"

namespace platform {

class Rigidbody;

class NetBodySync : public NetBehaviour {
 public:
  static constexpr int kMaxSnapshots = 32;  // kept for interpolation; older ones are dropped

  float sendRate = 20;           // snapshots a second from the owner
  float bufferIntervals = 2.5f;  // the copies show the body this many send intervals late

  NetBodySync();

  void OnSerialize(NetWriter& writer, bool initial_state) override;
  void OnDeserialize(NetReader& reader, bool initial_state) override;
  void OnStartClient() override;
  void Update() override;

  struct Snapshot {
    double remoteTime = 0;  // s on the sender's clock
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 velocity{0};         // m/s
    glm::vec3 angularVelocity{0};  // rad/s
  };
  const std::deque<Snapshot>& snapshots() const { return snapshots_; }

 private:
  std::deque<Snapshot> snapshots_;
};

}  // namespace platform
