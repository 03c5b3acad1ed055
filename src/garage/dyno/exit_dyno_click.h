#pragma once
// A button of the dynamometer's scene that leaves it: the screen gets its own picture back, then the fader
// goes to the scene named here.

#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class ExitDynoClick : public platform::Component {
 public:
  std::string levelName;  // the scene to go to; empty does nothing

  void Start() override;
  void OnClick();
};

}  // namespace talvyn
