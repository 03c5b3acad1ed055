#pragma once
// The room chat's typing line under the chat button: closed until the button is tapped, when it opens with the
// caret in it; sending the line, tapping the button again or leaving the room closes it. While nobody types, the
// road stays clear.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events/pointer_handlers.h"

namespace platform {
class InputField;
}

namespace talvyn {
class Control;
}

namespace talvyn::content {

class ChatLine : public platform::Component, public platform::PointerClickHandler {
 public:
  void Start() override;
  void Update() override;
  void OnPointerClick(const platform::PointerEventData& event) override;

  // The line was sent: it closes in the next frame, once the field is done with its own key.
  void Sent() { closing_ = true; }
  bool open() const;

  platform::Handle<platform::InputField> line;
  platform::Handle<Control> hud;

 private:
  void Open(bool open);

  bool closing_ = false;
};

}  // namespace talvyn::content
