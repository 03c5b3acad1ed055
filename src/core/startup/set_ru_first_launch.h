#pragma once
// Makes Russian the language of a fresh installation, once: a language chosen later is never overridden.

#include "platform/scene/component.h"

namespace talvyn {

class SetRuFirstLaunch : public platform::Component {
 public:
  void Start() override;
};

}  // namespace talvyn
