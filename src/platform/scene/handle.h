#pragma once
// A reference to an object, transform or component that may be destroyed while it is held.
// It reads as empty from the moment its target is destroyed.

#include <cassert>
#include <type_traits>

#include "platform/scene/life.h"

namespace platform {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  // T must offer life() (objects, transforms and components do).
  Handle(T* target) : target_(target), life_(target ? target->life() : LifeId{}) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : target_(other.get()), life_(other.get() ? other.life_id() : LifeId{}) {}

  T* get() const { return lives::Alive(life_) ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    assert(target && "handle to a destroyed or missing target");
    return target;
  }
  T& operator*() const { return *operator->(); }

  void reset() { *this = Handle(); }
  LifeId life_id() const { return life_; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* target_ = nullptr;
  LifeId life_;
};

}  // namespace platform
