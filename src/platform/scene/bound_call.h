#pragma once
// A call of a component's method that does nothing once the component is gone: for button actions,
// reward actions and replies that may arrive after their target was destroyed.

#include <functional>

#include "platform/scene/handle.h"

namespace platform {

template <class T, class... Args>
std::function<void(Args...)> BindCall(T& target, void (T::*method)(Args...)) {
  return [target = Handle<T>(target), method](Args... args) {
    if (T* alive = target.get()) (alive->*method)(args...);
  };
}

}  // namespace platform
