#pragma once
// A line under the hint buttons of the services page that says what the help bubble is doing: hidden,
// typing, shown or fading.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Text;
}

namespace talvyn {
class HelpMessage;
}

namespace talvyn::content {

class HintState : public platform::Component {
 public:
  platform::Handle<HelpMessage> bubble;

  void Update() override;
};

}  // namespace talvyn::content
