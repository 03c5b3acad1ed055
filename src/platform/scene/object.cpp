#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace platform {

Object::Object(World& world, std::string name, std::uint64_t creation)
    : world_(world), life_(lives::Begin()), creation_(creation), name_(std::move(name)) {}

Object::~Object() { lives::End(life_); }

void Object::SetName(std::string name) {
  if (name == name_) return;
  std::string old = std::exchange(name_, std::move(name));
  world_.NameChanged(*this, old);
}

void Object::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  PoseChanged();  // systems that filter by layer see the change like a move
}

void Object::SetActive(bool active) {
  if (active == active_self_) return;
  active_self_ = active;
  ParentChanged();
}

void Object::Adopt(std::unique_ptr<Component> component, std::uint32_t callbacks, int order) {
  component->object_ = this;
  component->life_ = lives::Begin();
  component->callbacks_ = callbacks;
  component->order_ = order;
  components_.push_back(std::move(component));
  world_.Adopted(*components_.back());
}

// Activity follows the hierarchy: an object is active only when it and all above it are.
void Object::ParentChanged() { world_.Reparented(*this); }

void Object::NoteMoved() { world_.NotePoseChanged(*this); }

int Object::rootIndex() const {
  const auto roots = world_.roots();
  return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

}  // namespace platform
