/*
 * Forwards a component's requests to its object, and to the routine scheduler and timed calls of
 * the world. The component holds no routine or timer itself, only the flags that the world reads.
 * object_ is null until Object::Adopt sets it, so a constructor must not reach for its object or
 * world.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {

Transform& Component::transform() const { return object_->transform(); }

World& Component::world() const { return object_->world(); }

std::string Component::typeName() const {
  int status = 0;
  // The demangled text is allocated with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                  std::free);
  std::string name = status == 0 && readable ? readable.get() : typeid(*this).name();
  const std::size_t last_scope = name.rfind("::");
  // In "game::Door" the last "::" is at 4, so substr(6) leaves "Door".
  return last_scope == std::string::npos ? name : name.substr(last_scope + 2);
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Stored before the call, so the world finds the new value when told.
  enabled_ = enabled;
  world().ComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && live_ && object_->activeInHierarchy(); }

void Component::StartRoutine(Routine routine) {
  if (destroying_ || !object_->activeInHierarchy()) return;  // as the routine would end at once
  world().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { world().routines().StopAll(*this); }

void Component::Invoke(std::function<void()> call, float delay_seconds) {
  // Due times are absolute: at game time 12, a delay of 1.5 gives 13.5.
  world().timedCalls().Add(this, std::move(call), world().time().time + delay_seconds, 0);
}

void Component::InvokeRepeating(std::function<void()> call, float delay_seconds, float period_seconds) {
  world().timedCalls().Add(this, std::move(call), world().time().time + delay_seconds, period_seconds);
}

void Component::CancelInvokes() { world().timedCalls().Cancel(*this); }

bool Component::IsInvoking() const { return world().timedCalls().Has(*this); }

}  // namespace platform
