#pragma once
// A scene object: a name, tag, layer and active flag, a transform in the hierarchy, and components.
// Objects belong to their world, which creates and destroys them.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace platform {

class World;

class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  LifeId life() const { return life_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Destroy was asked for this object or one above it; it goes at the end of the frame.
  bool destroying() const { return destroying_; }
  std::uint64_t creation() const { return creation_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component), callbacks::Of<T>(), callbacks::OrderOf<T>());
    return added;
  }

  // Finds components by their class or by any base class or interface they have.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* found = Cast<T>(*component)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = Cast<T>(*component)) found.push_back(match);
    }
    return found;
  }
  // This object first, then its descendants depth first, in child order.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    T* found = nullptr;
    VisitSubtree(include_inactive, [&](const Object& o) { return (found = o.GetComponent<T>()) != nullptr; });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> found;
    VisitSubtree(include_inactive, [&](const Object& o) {
      for (T* match : o.GetComponents<T>()) found.push_back(match);
      return false;
    });
    return found;
  }
  // This object first, then each ancestor.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->object().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Systems that mirror this object's pose (colliders, bodies) are told when it moves.
  void SetPoseWatched(bool watched) {
    if (watched == pose_watched_) return;
    pose_watched_ = watched;
    transform_.CountWatched(watched ? 1 : -1);
  }

 private:
  friend class World;
  friend class Transform;

  Object(World& world, std::string name, std::uint64_t creation);

  template <class T>
  static T* Cast(Component& component) {
    if constexpr (std::is_same_v<T, Component>) {
      return &component;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }
  // Visits this object and its descendants until `visit` returns true.
  template <class Visit>
  bool VisitSubtree(bool include_inactive, Visit&& visit) const {
    if (!include_inactive && !active_in_hierarchy_) return false;
    if (visit(*this)) return true;
    for (const Transform* child : transform_.children()) {
      if (child->object().VisitSubtree(include_inactive, visit)) return true;
    }
    return false;
  }

  void Adopt(std::unique_ptr<Component> component, std::uint32_t callbacks, int order);
  void ParentChanged();
  void PoseChanged() {
    if (pose_watched_ && !pose_noted_) NoteMoved();
  }
  void NoteMoved();
  int rootIndex() const;

  World& world_;
  LifeId life_;
  std::uint64_t creation_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool awake_ = false;  // the first activation has run
  bool destroying_ = false;
  bool kept_across_scenes_ = false;
  bool pose_watched_ = false;
  bool pose_noted_ = false;        // already in the world's list of moved objects
  std::size_t storage_index_ = 0;  // place in the world's list of objects
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object that may be gone: a null pointer or an empty handle does nothing.
inline void SetActiveIfAny(Object* object, bool active) {
  if (object) object->SetActive(active);
}
inline void SetActiveIfAny(const Handle<Object>& object, bool active) { SetActiveIfAny(object.get(), active); }

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace platform
