#pragma once
// Keeps a networked rigid body in step: its owner sends the body's pose and velocities a number of times a
// second, and every other copy, made kinematic, shows the body as it was a short buffer ago, interpolated between
// the two snapshots around that moment, so that other cars move smoothly however the packets bunch. When
// snapshots stop coming the copy holds the last one.
//
// A snapshot carries the time it was taken on its sender's clock. The server, passing on an owner's snapshots,
// retimes them onto its own clock; each copy compares its sender's clock with its own through the offset that
// the batch time stamps give, smoothed.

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
  void OnStartServer() override;
  void OnStartClient() override;
  void Update() override;

  // This copy moves the body and sends it: the owner's, or the server's when no client owns the object.
  bool isWriter() const;

  struct Snapshot {
    double remoteTime = 0;  // s on the sender's clock, when the snapshot was taken
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 velocity{0};         // m/s
    glm::vec3 angularVelocity{0};  // rad/s
  };
  const std::deque<Snapshot>& snapshots() const { return snapshots_; }

  // The pose between the snapshots around `remote_time` (s on the sender's clock); the last one after it.
  static Snapshot Interpolate(const std::deque<Snapshot>& snapshots, double remote_time);

 private:
  static constexpr std::uint64_t kPoseBit = 0x1;

  Snapshot Live() const;  // the body as it is now
  void WriteSnapshot(NetWriter& writer) const;
  void ApplyRole();
  void ShowRemote();
  double SenderClockOffset() const;  // s: the sender's clock minus ours

  // The moment shown, s on the sender's clock. It runs with ours, a little faster or slower to close on the
  // buffer's delay, and never past the newest snapshot, so that late snapshots slow the copy instead of making it
  // jump.
  double shown_ = 0;
  double shown_at_ = 0;  // s of our clock when shown_ was last advanced
  bool showing_ = false;
  Rigidbody* body_ = nullptr;
  bool role_applied_ = false;
  bool applied_writer_ = false;
  bool body_was_kinematic_ = false;
  std::deque<Snapshot> snapshots_;
};

}  // namespace platform
