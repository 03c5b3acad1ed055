#pragma once
// The menus' theme button: a click moves the whole interface to the next colour theme, and the button's label
// says which of the themes is on ("Theme 2 of 3"), in the player's language, also when the theme or the
// language is changed by another control.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Text;
}

namespace talvyn::content {

class ThemeButton : public platform::Component {
 public:
  platform::Handle<platform::Text> label;

  void Start() override { ShowTheme(); }
  void Update() override { ShowTheme(); }
  void OnClick();

 private:
  void ShowTheme();
};

}  // namespace talvyn::content
