/*
 * Turns keyed curves into bone poses and root travel. The chained calls fill one track per bone
 * path and two curves for the object's own motion, all kept sorted by time. Play time may run past
 * the clip's length and is folded into clip time first; travel across a loop's seam is pieced
 * together cycle by cycle, so the jump back to the start does not count as movement.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

glm::vec3 Interpolate(glm::vec3 a, glm::vec3 b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

glm::quat Interpolate(glm::quat a, glm::quat b, float t) {
  // For nearly equal rotations slerp falls back to a linear mix, whose result is not quite of unit
  // length, hence the normalizing.
  return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f)));  // glm takes the shorter arc
}

BonePose Blend(const BonePose& a, const BonePose& b, float t) {
  return {Interpolate(a.position, b.position, t), Interpolate(a.rotation, b.rotation, t),
          Interpolate(a.scale, b.scale, t)};
}

template <class T>
void Curve<T>::Add(float time, T value) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key<T>& k, float t) { return k.time < t; });
  // Times are matched exactly, so no two keys share one and Evaluate() has no zero interval to
  // divide by.
  if (at != keys_.end() && at->time == time) {
    at->value = value;
  } else {
    keys_.insert(at, {time, value});
  }
}

template <class T>
T Curve<T>::Evaluate(float time, T fallback) const {
  if (keys_.empty()) return fallback;
  // Finds the first key strictly later than `time`. With keys at 0 and 0.5, time 0.2 gives t = 0.2
  // / 0.5 = 0.4.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
  if (after == keys_.begin()) return keys_.front().value;
  if (after == keys_.end()) return keys_.back().value;
  const Key<T>& before = *(after - 1);
  float t = (time - before.time) / (after->time - before.time);
  return Interpolate(before.value, after->value, t);
}

template class Curve<glm::vec3>;
template class Curve<glm::quat>;

BonePose BoneTrack::Sample(float clip_time, const BonePose& rest) const {
  return {position.Evaluate(clip_time, rest.position), rotation.Evaluate(clip_time, rest.rotation),
          scale.Evaluate(clip_time, rest.scale)};
}

// If `first` goes (0, 0, 1) and turns a quarter about +y, a `second` of (0, 0, 1) points along +x
// by then, and the total is (1, 0, 1).
RootMotion Then(const RootMotion& first, const RootMotion& second) {
  return {first.position + first.rotation * second.position, glm::normalize(first.rotation * second.rotation)};
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length), wrap_(wrap) {
  assert(length > 0 && "a clip lasts some time");
}

// The reference holds only until another bone is added, as push_back may move the tracks; the
// callers use it at once.
BoneTrack& AnimationClip::TrackFor(std::string_view bone) {
  auto found = std::find_if(tracks_.begin(), tracks_.end(), [&](const BoneTrack& t) { return t.path == bone; });
  if (found != tracks_.end()) return *found;
  tracks_.push_back({std::string(bone), {}, {}, {}});
  return tracks_.back();
}

const BoneTrack* AnimationClip::Track(std::string_view bone) const {
  auto found = std::find_if(tracks_.begin(), tracks_.end(), [&](const BoneTrack& t) { return t.path == bone; });
  return found == tracks_.end() ? nullptr : &*found;
}

AnimationClip& AnimationClip::Position(std::string_view bone, float time, glm::vec3 local_position) {
  TrackFor(bone).position.Add(time, local_position);
  return *this;
}

AnimationClip& AnimationClip::Rotation(std::string_view bone, float time, glm::quat local_rotation) {
  TrackFor(bone).rotation.Add(time, glm::normalize(local_rotation));
  return *this;
}

AnimationClip& AnimationClip::Scale(std::string_view bone, float time, glm::vec3 local_scale) {
  TrackFor(bone).scale.Add(time, local_scale);
  return *this;
}

AnimationClip& AnimationClip::Motion(float time, glm::vec3 position, glm::quat rotation) {
  motion_position_.Add(time, position);
  motion_rotation_.Add(time, glm::normalize(rotation));
  return *this;
}

float AnimationClip::ClipTime(float play_time) const {
  if (!loop()) return std::clamp(play_time, 0.0f, length_);
  // fmod keeps the sign of the play time: in a clip of length 1, -0.25 stays -0.25 and is lifted
  // to 0.75.
  float wrapped = std::fmod(play_time, length_);
  return wrapped < 0 ? wrapped + length_ : wrapped;
}

RootMotion AnimationClip::Segment(float from, float to) const {
  glm::vec3 p0 = motion_position_.Evaluate(from, glm::vec3(0));
  glm::vec3 p1 = motion_position_.Evaluate(to, glm::vec3(0));
  glm::quat r0 = motion_rotation_.Evaluate(from, glm::quat(1, 0, 0, 0));
  glm::quat r1 = motion_rotation_.Evaluate(to, glm::quat(1, 0, 0, 0));
  // Undoing the turn at `from` puts the piece in the mover's own axes there, which is the form
  // Then() chains.
  glm::quat back = glm::conjugate(r0);
  return {back * (p1 - p0), glm::normalize(back * r1)};
}

RootMotion AnimationClip::MotionBetween(float from, float to) const {
  if (!hasMotion()) return {};
  if (!loop()) return Segment(ClipTime(from), ClipTime(to));
  // Walk from cycle to cycle: to the end of the first one, through whole ones, into the last one.
  auto first_cycle = static_cast<long>(std::floor(from / length_));
  auto last_cycle = static_cast<long>(std::floor(to / length_));
  // In a looping clip of length 1, going from 0.75 to 2.25 joins 0.75..1, one whole cycle and
  // 0..0.25. Backwards from 1.25 to 0.75 it joins 0.25..0 and 1..0.75.
  if (first_cycle == last_cycle) return Segment(ClipTime(from), ClipTime(to));
  bool forward = last_cycle > first_cycle;
  float leave = forward ? length_ : 0.0f;  // where play leaves a cycle
  float enter = forward ? 0.0f : length_;  // and enters the next
  RootMotion total = Segment(ClipTime(from), leave);
  for (long c = std::labs(last_cycle - first_cycle) - 1; c > 0; --c) total = Then(total, Segment(enter, leave));
  return Then(total, Segment(enter, ClipTime(to)));
}

}  // namespace platform
