#pragma once
// A text of the garage that tells the player why videos are shown, in the player's language.

#include "platform/scene/component.h"

namespace talvyn {

class SubTexts : public platform::Component {
 public:
  void Start() override;
};

}  // namespace talvyn
