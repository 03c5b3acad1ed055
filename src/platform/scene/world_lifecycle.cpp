#include <algorithm>
#include <tuple>

#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "platform/scene/world_internal.h"

namespace platform {

using world_internal::CollectSubtree;
using world_internal::Guarded;

// --- Bookkeeping called by objects and components ---

void World::NameChanged(Object& object, const std::string& old_name) {
  auto& old_list = by_name_[old_name];
  std::erase(old_list, &object);
  if (old_list.empty()) by_name_.erase(old_name);
  auto& list = by_name_[object.name_];
  list.insert(std::upper_bound(list.begin(), list.end(), &object,
                               [](Object* a, Object* b) { return a->creation_ < b->creation_; }),
              &object);
}

void World::Reparented(Object& object) {
  const bool is_root = object.transform().parent() == nullptr;
  const bool listed = std::find(roots_.begin(), roots_.end(), &object) != roots_.end();
  if (is_root && !listed) roots_.push_back(&object);
  if (!is_root && listed) std::erase(roots_, &object);

  std::vector<Object*> subtree;
  CollectSubtree(object, subtree);
  for (Object* o : subtree) {
    const Transform* parent = o->transform().parent();
    o->active_in_hierarchy_ = o->active_self_ && (!parent || parent->object().active_in_hierarchy_);
  }
  Settle(subtree);
}

void World::NotePoseChanged(Object& object) {
  object.pose_noted_ = true;
  moved_.emplace_back(object);
}

void World::Adopted(Component& component) {
  component.creation_ = next_creation_++;
  Object* object = component.object_;
  Settle(std::span<Object* const>(&object, 1));
}

void World::ComponentEnabledChanged(Component& component) {
  Object* object = component.object_;
  Settle(std::span<Object* const>(&object, 1));
}

// Brings every component of `objects` in line with its object's activity and its own enabled flag:
// disables what must stop, wakes what is active for the first time, enables what may run.
void World::Settle(std::span<Object* const> objects) {
  if (build_depth_ > 0) {
    build_batch_.insert(build_batch_.end(), objects.begin(), objects.end());
    return;
  }
  std::vector<Component*> to_disable, to_wake, to_enable;
  for (Object* object : objects) {
    if (object->destroying_ && !lives::Alive(object->life_)) continue;
    for (const auto& owned : object->components_) {
      Component& c = *owned;
      if (c.destroying_ && !lives::Alive(c.life_)) continue;
      // A component on its way out may still be switched off, but never woken or enabled again: it would be
      // freed while enabled.
      const bool may_run = object->active_in_hierarchy_ && c.enabled_ && !c.destroying_;
      if (c.live_ && !may_run) to_disable.push_back(&c);
      if (!c.awake_ && object->active_in_hierarchy_ && !c.destroying_) to_wake.push_back(&c);
      if (!c.live_ && may_run) to_enable.push_back(&c);
    }
  }
  auto by_order = [](const std::vector<Component*>& list) {
    std::vector<Component*> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), RunsBefore);
    std::erase(sorted, nullptr);
    return sorted;
  };
  for (Component* c : by_order(to_disable)) Disable(*c);
  // A wake that adds a component settles the object at once, and wakes its neighbours there.
  for (Component* c : by_order(to_wake)) {
    if (!c->awake_) Wake(*c);
  }
  for (Component* c : by_order(to_enable)) {
    // A wake may have disabled or destroyed it, or a neighbour's enable may have enabled it already.
    if (lives::Alive(c->life_) && !c->live_ && c->enabled_ && c->object_->active_in_hierarchy_) Enable(*c);
  }
}

void World::Wake(Component& component) {
  component.awake_ = true;
  Guarded(component, "Awake", [&] { component.Awake(); });
}

void World::Enable(Component& component) {
  component.live_ = true;
  Guarded(component, "OnEnable", [&] { component.OnEnable(); });
  if (!component.started_) QueueStart(component);
}

void World::Disable(Component& component) {
  component.live_ = false;
  routines_.StopAll(component);
  Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::QueueStart(Component& component) {
  if (component.start_queued_) return;
  component.start_queued_ = true;
  pending_starts_.emplace_back(component);
}

// --- Destruction ---

void World::DestroyPending() {
  // Destroying may ask for more; those go in the same pass.
  while (!pending_destroy_objects_.empty() || !pending_destroy_components_.empty()) {
    for (const Handle<Component>& c : std::exchange(pending_destroy_components_, {})) {
      if (c) DestroyNow(*c);
    }
    for (const Handle<Object>& o : std::exchange(pending_destroy_objects_, {})) {
      if (o) DestroyNow(*o);
    }
  }
  FreeRetired();
}

void World::DestroyNow(Object& object) {
  if (!lives::Alive(object.life_)) return;
  std::vector<Object*> subtree;
  CollectSubtree(object, subtree);
  for (Object* o : subtree) o->destroying_ = true;

  // Every component hears OnDisable, then every one OnDestroy, while the whole subtree still stands.
  std::vector<Component*> components;
  for (Object* o : subtree) {
    for (const auto& c : o->components_) components.push_back(c.get());
  }
  for (Component* c : components) {
    c->destroying_ = true;
    if (c->live_) Disable(*c);
  }
  for (Component* c : components) {
    if (c->awake_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  object.transform().Detach();
  std::erase(roots_, &object);

  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    Object& o = **it;
    for (auto& c : o.components_) Retire(*c);
    for (auto& c : o.components_) retired_components_.push_back(std::move(c));
    o.components_.clear();
    auto& same_name = by_name_[o.name_];
    std::erase(same_name, &o);
    if (same_name.empty()) by_name_.erase(o.name_);
    lives::End(o.life_);
    // Out of the object list, by moving the last one into its place.
    const std::size_t index = o.storage_index_;
    retired_objects_.push_back(std::move(objects_[index]));
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->storage_index_ = index;
    }
    objects_.pop_back();
  }
  // Children were kept in their parents' lists until here; their memory goes with the retired objects.
  for (Object* o : subtree) o->transform().children_.clear();
}

void World::DestroyNow(Component& component) {
  if (!lives::Alive(component.life_)) return;
  component.destroying_ = true;
  if (component.live_) Disable(component);
  if (component.awake_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  Retire(component);
  auto& owned = component.object_->components_;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
  retired_components_.push_back(std::move(*it));
  owned.erase(it);
}

// Takes a component out of every phase and schedule; its handles read as empty from here on.
void World::Retire(Component& component) {
  routines_.StopAll(component);
  timed_calls_.Cancel(component);
  if (component.started_) {
    fixed_updates_.Remove(component, component.order_, component.creation_);
    updates_.Remove(component, component.order_, component.creation_);
    late_updates_.Remove(component, component.order_, component.creation_);
  }
  lives::End(component.life_);
}

void World::FreeRetired() {
  fixed_updates_.Compact();
  updates_.Compact();
  late_updates_.Compact();
  retired_components_.clear();
  retired_objects_.clear();
}

}  // namespace platform
