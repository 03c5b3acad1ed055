#pragma once
// Fades, locks or lets pointers through a whole part of the interface at once (pages fading in and out).

#include "platform/scene/component.h"

namespace platform {

class CanvasGroup : public Component {
 public:
  float alpha = 1;             // multiplies the alpha of everything inside
  bool interactable = true;    // false: the selectables inside take no input and show as disabled
  bool blocksRaycasts = true;  // false: pointers pass through everything inside
};

// False when a group above the object (or on it) turns interaction off.
bool GroupsAllowInteraction(const Object& object);

}  // namespace platform
