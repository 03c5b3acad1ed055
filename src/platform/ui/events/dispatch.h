#pragma once
// Sending one event to the components of one object that implement it. Handlers may destroy objects and
// components (deferred or at once); each target is checked before it is called.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace platform::ui_events {

template <class H>
bool Implements(const Object& object) {
  for (H* handler : object.GetComponents<H>()) {
    if (dynamic_cast<Component*>(handler)->isActiveAndEnabled()) return true;
  }
  return false;
}

// The object itself or its nearest ancestor that implements H; null when none does.
template <class H>
Object* NearestImplementing(Object* object) {
  for (Object* at = object; at; at = at->transform().parent() ? &at->transform().parent()->object() : nullptr) {
    if (Implements<H>(*at)) return at;
  }
  return nullptr;
}

template <class H, class Call>
void Send(Object* object, Call&& call) {
  if (!object) return;
  std::vector<Handle<Component>> targets;
  for (H* handler : object->GetComponents<H>()) targets.emplace_back(dynamic_cast<Component*>(handler));
  for (const Handle<Component>& target : targets) {
    Component* alive = target.get();
    if (alive && alive->isActiveAndEnabled()) call(*dynamic_cast<H*>(alive));
  }
}

}  // namespace platform::ui_events
