#pragma once
// The component of type T on an object, added when the object has none.

#include "platform/scene/object.h"

namespace talvyn {

template <class T>
T& FoundOrAdded(platform::Object& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}

}  // namespace talvyn
