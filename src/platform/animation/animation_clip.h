#pragma once
// A clip: keyed local poses of the bones below an animated object, each named by its path from that object
// ("Hips/Spine/Arm.L"; "" is the object itself), and optionally the object's own travel for root motion.
// Clips are built by code, never change once an animator uses them, and are shared between animators.
//
//   auto walk = std::make_shared<AnimationClip>("walk", 1.0f, AnimationClip::kLoop);
//   walk->Rotation("Hips/Leg.L", 0.0f, forward_swing).Rotation("Hips/Leg.L", 0.5f, back_swing)
//       .Motion(0.0f, {0, 0, 0}).Motion(1.0f, {0, 0, 1.4f});

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One bone's pose relative to its parent.
struct BonePose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 scale{1};
};

// Positions and scales blend linearly, rotations along the shorter arc; `t` is clamped to 0..1.
BonePose Blend(const BonePose& a, const BonePose& b, float t);
glm::vec3 Interpolate(glm::vec3 a, glm::vec3 b, float t);
glm::quat Interpolate(glm::quat a, glm::quat b, float t);

template <class T>
struct Key {
  float time;  // s from the start of the clip
  T value;
};

// Keys in time order. Between two keys the value is interpolated; before the first and after the last it
// holds that key's value.
template <class T>
class Curve {
 public:
  // A key at a time that already has one replaces it.
  void Add(float time, T value);
  bool empty() const { return keys_.empty(); }
  std::span<const Key<T>> keys() const { return keys_; }
  T Evaluate(float time, T fallback) const;

 private:
  std::vector<Key<T>> keys_;
};

extern template class Curve<glm::vec3>;
extern template class Curve<glm::quat>;

// The curves of one bone. A channel without keys leaves that part of the bone's pose alone.
struct BoneTrack {
  std::string path;
  Curve<glm::vec3> position;
  Curve<glm::quat> rotation;
  Curve<glm::vec3> scale;

  // The pose at a clip time, with `rest` standing in for the channels the track does not key.
  BonePose Sample(float clip_time, const BonePose& rest) const;
};

// A displacement and turn in the axes the mover had when it began.
struct RootMotion {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};
// `first`, then `second` measured in the axes `first` left the mover in.
RootMotion Then(const RootMotion& first, const RootMotion& second);

class AnimationClip {
 public:
  enum WrapMode : bool { kOnce = false, kLoop = true };

  // `length` in seconds, above zero. A clip played once holds its last pose; a looping clip starts over.
  AnimationClip(std::string name, float length, WrapMode wrap = kOnce);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return wrap_ == kLoop; }

  // Keys of a bone's local pose at `time` seconds into the clip. Each returns the clip, for chaining.
  AnimationClip& Position(std::string_view bone, float time, glm::vec3 local_position);
  AnimationClip& Rotation(std::string_view bone, float time, glm::quat local_rotation);
  AnimationClip& Scale(std::string_view bone, float time, glm::vec3 local_scale);
  // Keys of the animated object's travel: where its body stands at `time`, in the axes of the object's pose
  // when the clip began. An animator turns this into root motion; it never poses a bone.
  AnimationClip& Motion(float time, glm::vec3 position, glm::quat rotation = {1, 0, 0, 0});

  std::span<const BoneTrack> tracks() const { return tracks_; }
  const BoneTrack* Track(std::string_view bone) const;
  bool hasMotion() const { return !motion_position_.empty() || !motion_rotation_.empty(); }

  // The clip time shown after `play_time` seconds of play: wrapped when looping, held at the ends otherwise.
  float ClipTime(float play_time) const;
  // The travel between two play times, in the axes of `from`; a loop adds one whole cycle per wrap.
  RootMotion MotionBetween(float from, float to) const;

 private:
  BoneTrack& TrackFor(std::string_view bone);
  RootMotion Segment(float from, float to) const;

  std::string name_;
  float length_;
  WrapMode wrap_;
  std::vector<BoneTrack> tracks_;
  Curve<glm::vec3> motion_position_;
  Curve<glm::quat> motion_rotation_;
};

}  // namespace platform
