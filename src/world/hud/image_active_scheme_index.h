#pragma once
// One picture of the control-scheme screen ("imControl0" to "imControl5"). The stored scheme's picture shows
// green, the others white; a tap stores this picture's scheme and tells `chosen`.

#include "platform/scene/component.h"
#include "platform/ui/callback_list.h"
#include "platform/ui/events/pointer_handlers.h"

namespace talvyn {

class ImageActiveSchemeIndex : public platform::Component, public platform::PointerClickHandler {
 public:
  static constexpr const char* kPictureNames[] = {"imControl0", "imControl1", "imControl2",
                                                  "imControl3", "imControl4", "imControl5"};

  void Start() override { ShowIndex(); }
  void OnEnable() override { ShowIndex(); }
  void OnPointerClick(const platform::PointerEventData& event) override;

  void ShowIndex();

  int image_scheme_index = 0;
  bool blocked = false;             // ignores taps and keeps its colour
  bool ExitToGarageMenu = false;    // after a choice, back to the garage's menu
  platform::CallbackList<> chosen;  // run once a tap has stored this picture's scheme
};

}  // namespace talvyn
