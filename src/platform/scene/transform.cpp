/*
 * World-space setters convert their values into the parent's space and go through the local
 * setters, which end in PoseChanged: it raises this transform's own count and reports moves of
 * watched objects. World poses are made lazily in CurrentWorld, which first brings the parent up
 * to date and then compares the sum of counts with the one its cached pose was made for. Parent
 * links and child lists change together in Detach and Attach, which also keep the watched counts
 * right up to the root. Reads write the mutable cache, so const calls count as writes where
 * threads are concerned.
 */
#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/math/rotation.h"
#include "platform/scene/object.h"

namespace platform {

namespace {

// The result is translation * rotation * scale: scaling the rotation's columns applies scale
// first, along the local axes, and the position goes into the fourth column unscaled.
glm::mat4 Compose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  glm::mat4 m = glm::mat4_cast(rotation);
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = glm::vec4(position, 1);
  return m;
}

std::string_view FirstSegment(std::string_view path) { return path.substr(0, path.find('/')); }

}  // namespace

LifeId Transform::life() const { return owner_.life(); }

void Transform::SetLocalPosition(glm::vec3 position) {
  local_position_ = position;
  PoseChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  // Normalizing keeps repeated Rotate calls from drifting off unit length, which the matrix in
  // Compose relies on.
  local_rotation_ = glm::normalize(rotation);
  PoseChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  local_scale_ = scale;
  PoseChanged();
}

// Both values share one PoseChanged, so the version grows once and watched objects are reported
// once.
void Transform::SetLocalPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  local_position_ = position;
  local_rotation_ = glm::normalize(rotation);
  PoseChanged();
}

glm::vec3 Transform::localEulerAngles() const { return EulerAngles(local_rotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }

glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }

const glm::mat4& Transform::CurrentWorld() const {
  if (!parent_) {
    if (world_version_ != local_version_) {
      world_ = Compose(local_position_, local_rotation_, local_scale_);
      world_rotation_ = local_rotation_;
      world_version_ = local_version_;
    }
    return world_;
  }
  const glm::mat4& above = parent_->localToWorld();  // the parent's pose and version are current from here on
  // The parent's cached version is the sum from it to the root. With the root at 3 and this at 2,
  // the pose is made for 5; once the root moves to 4 the sum is 6 and the pose is remade.
  const std::uint64_t version = local_version_ + parent_->world_version_;
  if (world_version_ != version) {
    world_ = above * Compose(local_position_, local_rotation_, local_scale_);
    // Kept apart from the matrix, whose columns also carry scale.
    world_rotation_ = glm::normalize(parent_->world_rotation_ * local_rotation_);
    world_version_ = version;
  }
  return world_;
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }

glm::quat Transform::rotation() const {
  // Called only to refresh world_rotation_, which is made together with the matrix.
  localToWorld();
  return world_rotation_;
}

glm::vec3 Transform::lossyScale() const {
  const glm::mat4& m = localToWorld();
  // Lengths lose the sign: a root with a local scale of -2 reads back 2.
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  // World rotation is parent * local, so the parent's inverse goes on the left.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  if (!parent_) return SetLocalPositionAndRotation(position, rotation);
  SetLocalPositionAndRotation(parent_->InverseTransformPoint(position), glm::inverse(parent_->rotation()) * rotation);
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
  return glm::vec3(worldToLocal() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 direction) const {
  return glm::inverse(rotation()) * direction;
}

glm::vec3 Transform::InverseTransformVector(glm::vec3 vector) const {
  // A w of 0 leaves out translation, while scale is still undone, unlike in
  // InverseTransformDirection.
  return glm::vec3(worldToLocal() * glm::vec4(vector, 0));
}

void Transform::Translate(glm::vec3 offset, Space space) {
  // A kSelf offset is turned but not scaled, so its length is in world units.
  SetPosition(position() + (space == Space::kSelf ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::quat rotation, Space space) {
  // A factor on the right turns about the object's own axes, one on the left about the world's.
  if (space == Space::kSelf) {
    SetLocalRotation(local_rotation_ * rotation);
  } else {
    SetRotation(rotation * this->rotation());
  }
}

void Transform::Rotate(glm::vec3 euler_degrees, Space space) { Rotate(Euler(euler_degrees), space); }

void Transform::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
  const glm::quat turn = AngleAxis(degrees, axis);
  // From (3,0,0), half a turn about y through (1,0,0) takes the offset (2,0,0) to (-2,0,0), so the
  // object lands at (-1,0,0), itself turned as well.
  SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
  const glm::vec3 forward = target - position();
  if (glm::length(forward) < 1e-5f) return;  // already there: no direction to look in
  SetRotation(LookRotation(forward, up));
}

Transform& Transform::root() {
  Transform* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

void Transform::SetParent(Transform* parent, bool keep_world_pose) {
  // A descendant as parent would close a loop, and the walks up parent_ would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  const glm::vec3 world_position = position();
  const glm::quat world_rotation = rotation();
  // Pose and version are read before Detach because they depend on parent_. If this showed 7, its
  // own count restarts at 8, so the new sum exceeds 7 under whatever parent.
  const std::uint64_t version = poseVersion();
  Detach();
  if (parent) Attach(*parent, parent->children_.size());
  // Under another parent the sum of counts starts afresh: from above every version this subtree has shown,
  // so that none comes round again.
  local_version_ = version + 1;
  owner_.ParentChanged();
  if (keep_world_pose) {
    // Only position and rotation are kept; local_scale_ stays as it is, so a parent of another
    // scale changes the world size.
    SetPositionAndRotation(world_position, world_rotation);
  } else {
    PoseChanged();
  }
}

Transform* Transform::Find(std::string_view path) const {
  const std::string_view name = FirstSegment(path);
  for (Transform* child : children_) {
    if (child->owner_.name() != name) continue;
    if (name.size() == path.size()) return child;
    // For "a/b" the children of "a" are searched for "b"; if that fails, a later sibling also
    // named "a" is tried.
    if (Transform* found = child->Find(path.substr(name.size() + 1))) return found;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return owner_.rootIndex();
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  Transform& parent = *parent_;
  Detach();
  // The limit is the count without this child: moving the first of three to index 5 gives 2, the
  // last place.
  Attach(parent, static_cast<std::size_t>(std::clamp(index, 0, parent.childCount())));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::PoseChanged() {
  ++local_version_;
  NoteWatchedMoves();
}

void Transform::NoteWatchedMoves() {
  // Subtrees without watched objects are skipped whole, which keeps most of the walk away from
  // large hierarchies.
  if (watched_in_subtree_ == 0) return;
  owner_.PoseChanged();
  for (Transform* child : children_) child->NoteWatchedMoves();
}

void Transform::CountWatched(int change) {
  for (Transform* t = this; t; t = t->parent_) t->watched_in_subtree_ += change;
}

void Transform::Detach() {
  if (!parent_) return;
  // Must come before parent_ is cleared. This transform's own count stays, ready for Attach to add
  // to the new ancestors.
  if (watched_in_subtree_) parent_->CountWatched(-watched_in_subtree_);
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

// Expects a detached transform and an index no greater than the parent's child count.
void Transform::Attach(Transform& parent, std::size_t index) {
  parent_ = &parent;
  parent.children_.insert(parent.children_.begin() + static_cast<std::ptrdiff_t>(index), this);
  if (watched_in_subtree_) parent.CountWatched(watched_in_subtree_);
}

}  // namespace platform
