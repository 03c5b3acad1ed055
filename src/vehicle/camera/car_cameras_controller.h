#pragma once
// Switches the desktop camera rig between its views with the key "c": two chase views, the driver's seat,
// two fixed points of the car, a side view and a mouse orbit. Each view is sized to the car.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class CarCameras;

class CarCamerasController : public platform::Component {
 public:
  static constexpr int kKeyViews = 7;  // the key cycles 0..6; view 7 is the map
  static constexpr int kMapView = 7;

  void Awake() override;
  void Update() override;

  // Sets the rig up for view `view` around its car.
  void SetCamera(int view);
  // The largest of the car's summed collider sizes along its three axes, m, template additions included.
  float CarSize();

  platform::Handle<CarCameras> carCameras;
  float sizex = 0, sizey = 0, sizez = 0;
  float externalSizex = 0, externalSizey = 0, externalSizez = 0;
  int i = 0;  // the view shown

 private:
  void FixTo(const char* point);
};

}  // namespace talvyn
