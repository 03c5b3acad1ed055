#include "platform/net/net_body_sync.h"

#include <algorithm>
#include <cmath>

#include "platform/net/net_identity.h"
#include "platform/net/net_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace platform {

namespace {

constexpr float kLowestSendRate = 1;  // snapshots a second
// How fast the moment shown closes on where the buffer puts it: its clock runs up to this share faster or slower.
constexpr double kMostRateChange = 0.25;
constexpr double kCatchUpPerSecond = 2;  // share of the gap closed per second while within the rate change
constexpr double kSnapDistance = 1;      // s: further off than this, the moment shown jumps

bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const NetBodySync::Snapshot& s) {
  return std::isfinite(s.remoteTime) && Finite(s.position) && Finite(s.velocity) && Finite(s.angularVelocity) &&
         std::isfinite(s.rotation.x) && std::isfinite(s.rotation.y) && std::isfinite(s.rotation.z) &&
         std::isfinite(s.rotation.w) && glm::dot(s.rotation, s.rotation) > 0;
}

}  // namespace

NetBodySync::NetBodySync() { syncDirection = SyncDirection::kClientToServer; }

bool NetBodySync::isWriter() const {
  const NetIdentity* id = identity();
  if (!id || !id->manager()) return false;
  if (id->isServer()) return id->connectionToClient() == nullptr || id->isOwned();
  return id->isOwned();
}

NetBodySync::Snapshot NetBodySync::Live() const {
  Snapshot now;
  now.position = transform().position();
  now.rotation = transform().rotation();
  if (body_) {
    now.velocity = body_->velocity();
    now.angularVelocity = body_->angularVelocity();
  }
  return now;
}

void NetBodySync::WriteSnapshot(NetWriter& writer) const {
  Snapshot s;
  if (isWriter() || snapshots_.empty()) {
    s = Live();
    s.remoteTime = manager() ? manager()->localTime() : 0;
  } else {
    // A copy that only shows the body passes on what it was last sent, timed on its own clock.
    s = snapshots_.back();
    s.remoteTime -= SenderClockOffset();
  }
  writer.WriteDouble(s.remoteTime);
  writer.WriteVector3(s.position);
  writer.WriteQuaternion(s.rotation);
  writer.WriteVector3(s.velocity);
  writer.WriteVector3(s.angularVelocity);
}

void NetBodySync::OnSerialize(NetWriter& writer, bool initial_state) {
  if (!initial_state) WriteDirtyMask(writer);
  if (initial_state || (syncVarDirtyBits() & kPoseBit)) WriteSnapshot(writer);
}

void NetBodySync::OnDeserialize(NetReader& reader, bool initial_state) {
  const std::uint64_t mask = initial_state ? kPoseBit : ReadDirtyMask(reader);
  if (!(mask & kPoseBit)) return;
  Snapshot s;
  s.remoteTime = reader.ReadDouble();
  s.position = reader.ReadVector3();
  s.rotation = reader.ReadQuaternion();
  s.velocity = reader.ReadVector3();
  s.angularVelocity = reader.ReadVector3();
  if (!Finite(s) || isWriter()) return;  // values that are not numbers are dropped, and a writer keeps its own
  s.rotation = glm::normalize(s.rotation);
  if (initial_state) {
    snapshots_.clear();
    showing_ = false;
    transform().SetPositionAndRotation(s.position, s.rotation);
  }
  // Late or repeated snapshots would run the copy backwards.
  if (!snapshots_.empty() && s.remoteTime <= snapshots_.back().remoteTime) return;
  snapshots_.push_back(s);
  while (snapshots_.size() > kMaxSnapshots) snapshots_.pop_front();
}

void NetBodySync::OnStartServer() { ApplyRole(); }

void NetBodySync::OnStartClient() { ApplyRole(); }

// A copy that does not write is moved by the network alone: kinematic, posed from the snapshots.
void NetBodySync::ApplyRole() {
  if (!body_) body_ = object().GetComponent<Rigidbody>();
  const bool writer = isWriter();
  if (role_applied_ && writer == applied_writer_) return;
  if (body_) {
    if (!role_applied_) body_was_kinematic_ = body_->isKinematic();
    body_->SetIsKinematic(writer ? body_was_kinematic_ : true);
  }
  role_applied_ = true;
  applied_writer_ = writer;
}

void NetBodySync::Update() {
  if (!manager()) return;
  ApplyRole();
  if (isWriter()) {
    syncInterval = 1 / std::max(sendRate, kLowestSendRate);
    SetSyncVarDirtyBit(kPoseBit);  // sent each time the interval has passed
    return;
  }
  ShowRemote();
}

double NetBodySync::SenderClockOffset() const {
  const NetIdentity* id = identity();
  if (id->isServer()) return id->connectionToClient() ? id->connectionToClient()->remoteTimeOffset : 0;
  const NetConnection* server = manager()->serverConnection();
  return server ? server->remoteTimeOffset : 0;
}

void NetBodySync::ShowRemote() {
  if (snapshots_.empty()) return;
  const double delay = bufferIntervals / std::max(sendRate, kLowestSendRate);
  const double now = manager()->localTime();
  const double target = now + SenderClockOffset() - delay;
  if (!showing_ || std::abs(target - shown_) > kSnapDistance) {
    shown_ = target;
  } else {
    const double elapsed = std::max(0.0, now - shown_at_);
    const double most = kMostRateChange * elapsed;
    shown_ += elapsed + std::clamp((target - shown_) * kCatchUpPerSecond * elapsed, -most, most);
  }
  shown_ = std::min(shown_, snapshots_.back().remoteTime);
  shown_at_ = now;
  showing_ = true;
  // Keep one snapshot at or before the moment shown: the start of the stretch being interpolated.
  while (snapshots_.size() > 2 && snapshots_[1].remoteTime <= shown_) snapshots_.pop_front();
  const Snapshot pose = Interpolate(snapshots_, shown_);
  transform().SetPositionAndRotation(pose.position, pose.rotation);
}

NetBodySync::Snapshot NetBodySync::Interpolate(const std::deque<Snapshot>& snapshots, double remote_time) {
  if (snapshots.empty()) return {};
  if (remote_time <= snapshots.front().remoteTime) return snapshots.front();
  for (std::size_t i = 1; i < snapshots.size(); ++i) {
    const Snapshot& from = snapshots[i - 1];
    const Snapshot& to = snapshots[i];
    if (remote_time > to.remoteTime) continue;
    const double span = to.remoteTime - from.remoteTime;
    const float t = span > 0 ? static_cast<float>((remote_time - from.remoteTime) / span) : 1.0f;
    Snapshot between = to;
    between.remoteTime = remote_time;
    between.position = glm::mix(from.position, to.position, t);
    between.rotation = glm::slerp(from.rotation, to.rotation, t);
    between.velocity = glm::mix(from.velocity, to.velocity, t);
    between.angularVelocity = glm::mix(from.angularVelocity, to.angularVelocity, t);
    return between;
  }
  return snapshots.back();  // snapshots stopped: hold the last
}

}  // namespace platform
