#pragma once
// A developer tool for a scene's sky: turns each preset's sun to where the sun stands on its dome picture.
// It runs once, in a scene, when the developer sets `start_fill`.

#include "platform/scene/component.h"

namespace talvyn {

class Sky;

class AutoFillSkyLightQFromUv : public platform::Component {
 public:
  bool start_fill = false;
  bool filled = false;

  void Update() override;
  // Points the sun of every preset of the sky from its place on the dome towards the sky's centre.
  void Fill(Sky& sky);
};

}  // namespace talvyn
