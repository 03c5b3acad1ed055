#pragma once
// A control that runs its callbacks when clicked: pressed and released on it by the same pointer.

#include "platform/ui/callback_list.h"
#include "platform/ui/widgets/selectable.h"

namespace platform {

class Button : public Selectable, public PointerClickHandler {
 public:
  CallbackList<> onClick;

  void OnPointerClick(const PointerEventData& event) override;
  // As a click would, for keys and scripts; nothing while not interactable.
  void Press();
};

}  // namespace platform
