#pragma once
// Gives the shiny materials that mirror the sky's colours (paint, glass) the colours of the sky that shows:
// the zenith and horizon of the two blended presets, by the sky's weights, and the fogged ground below.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {
class Sky;
}

namespace talvyn::content {

class SkyReflectionColours : public platform::Component {
 public:
  struct Colours {
    platform::Color top, horizon;
  };
  // By preset name.
  std::shared_ptr<const std::map<std::string, Colours>> colours;

  void LateUpdate() override;
};

}  // namespace talvyn::content
