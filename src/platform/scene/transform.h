#pragma once
// Where an object is: its pose relative to its parent, its place among its siblings, and the world pose
// derived from both (made when read, and kept until it or something above it moves).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/life.h"

namespace platform {

class Object;

enum class Space { kSelf, kWorld };

class Transform {
 public:
  Object& object() const { return owner_; }
  LifeId life() const;

  // Relative to the parent.
  glm::vec3 localPosition() const { return local_position_; }
  glm::quat localRotation() const { return local_rotation_; }
  glm::vec3 localScale() const { return local_scale_; }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  void SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation);
  // Degrees about z, then x, then y; read back in 0..360.
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  // In the world.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);

  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  const glm::mat4& localToWorld() const {
    return !parent_ && world_version_ == local_version_ ? world_ : CurrentWorld();
  }
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 point) const { return glm::vec3(localToWorld() * glm::vec4(point, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 point) const;
  // Directions keep their length and ignore scale; vectors are scaled.
  glm::vec3 TransformDirection(glm::vec3 direction) const { return rotation() * direction; }
  glm::vec3 InverseTransformDirection(glm::vec3 direction) const;
  glm::vec3 TransformVector(glm::vec3 vector) const { return glm::vec3(localToWorld() * glm::vec4(vector, 0)); }
  glm::vec3 InverseTransformVector(glm::vec3 vector) const;

  void Translate(glm::vec3 offset, Space space = Space::kSelf);
  void Rotate(glm::quat rotation, Space space = Space::kSelf);
  void Rotate(glm::vec3 euler_degrees, Space space = Space::kSelf);
  void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
  // Turns +z towards the target, keeping +y as close to `up` as it can.
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

  // The hierarchy. Children keep the order they were added or placed in.
  Transform* parent() const { return parent_; }
  Transform& root();
  void SetParent(Transform* parent, bool keep_world_pose = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& child(int index) const { return *children_[static_cast<std::size_t>(index)]; }
  std::span<Transform* const> children() const { return children_; }
  // A descendant by name or "a/b" path, active or not; null when there is none.
  Transform* Find(std::string_view path) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform& ancestor) const;

  // Grows with every change of the world pose; lets systems that mirror poses skip those that stayed.
  std::uint64_t poseVersion() const { return parent_ ? local_version_ + parent_->poseVersion() : local_version_; }

 private:
  friend class Object;
  friend class World;
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const glm::mat4& CurrentWorld() const;  // the world pose, made anew if anything it depends on moved
  // The local pose changed: this transform and all below it have moved.
  void PoseChanged();
  // Tells the world of each watched object in this subtree that it moved.
  void NoteWatchedMoves();
  // This subtree gained or lost watched objects; the count goes up to the root.
  void CountWatched(int change);
  void Detach();
  void Attach(Transform& parent, std::size_t index);

  Object& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  glm::vec3 local_position_{0};
  glm::quat local_rotation_{1, 0, 0, 0};
  glm::vec3 local_scale_{1};

  // A move marks nothing below it. `local_version_` counts this transform's own changes, and the world pose
  // is current while the sum of those counts from here to the root is the one it was made for: moving a car
  // costs one count however many parts hang below it, and a part pays for the move when it is next read.
  std::uint64_t local_version_ = 1;
  mutable std::uint64_t world_version_ = 0;  // the sum the world pose was made for
  mutable glm::mat4 world_{1};
  mutable glm::quat world_rotation_{1, 0, 0, 0};
  int watched_in_subtree_ = 0;  // objects here and below whose moves the world hears of
};

}  // namespace platform
