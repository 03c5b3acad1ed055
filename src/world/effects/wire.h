#pragma once
// A wire hung between two towers of a power line. The wire model is `length` metres long at scale 1; switched
// on, it lays itself from one tower's attachment point to the next tower's and stretches to fit.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class Provod : public platform::Component {
 public:
  float length = 100;  // m, the model's length at scale 1
  platform::Handle<platform::Transform> tower1, tower2;
  std::string place;     // the attachment point's name on the towers
  bool set = false;      // switch on to lay the wire; it switches itself off
  bool UseInOut = true;  // the wire leaves `place` + "_out" of the first tower for `place` + "_in" of the second

  void Update() override;
  // Lays the wire now; false when a tower or its attachment point is missing.
  bool Lay();
};

}  // namespace talvyn
