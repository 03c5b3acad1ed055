#pragma once
// The heading of the upgrade screen's part list: the chosen point's caption, or how to choose one while
// none is chosen.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Text;
}

namespace talvyn {
class GarageUpgrades;
}

namespace talvyn::content {

class PointTitle : public platform::Component {
 public:
  void LateUpdate() override;

  platform::Handle<GarageUpgrades> screen;
  platform::Handle<platform::Text> title;
  platform::Handle<platform::Text> hint;  // shown while no point is chosen

 private:
  std::string shown_ = "?";  // the point the texts were made for
  bool english_ = true;
};

}  // namespace talvyn::content
