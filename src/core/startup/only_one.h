#pragma once
// Keeps exactly one object alive across scene loads: the first object with an OnlyOne to wake stays for the
// rest of the run, and every later one destroys its own object as it wakes. There is one such survivor per
// running game, shared by every OnlyOne in it.

#include "platform/scene/component.h"

namespace talvyn {

class OnlyOne : public platform::Component {
 public:
  void Awake() override;

  // The survivor of this game, or null before any has woken or after its object was destroyed.
  static OnlyOne* instance(platform::World& world);

 private:
  bool is_instance_ = false;
};

}  // namespace talvyn
