#pragma once
// Sliders bound to one stored number. `CarPropertySlider` edits a placement of the garage car, stored per car
// (the key is the car's name, "_" and `property`) and applied to the car at once: the wheel offset ("et") and
// the ride height front and rear ("front_sh", "rear_sh"), in hundredths of a metre. `PropertySlider` keeps a
// number under a key it names whole and applies nothing. Both take their limits from the slider: the values
// are not checked.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Slider;
}

namespace talvyn {

class garage;

class CarPropertySlider : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void InitGarage();
  // The garage car's name, or empty while the garage has no car.
  std::string GetCarName();
  // Bound to the slider's value-changed event: stores the value and moves the car's wheels.
  void ValueChangeCheck();

  platform::Handle<platform::Slider> s;
  std::string property;  // "et", "front_sh" or "rear_sh"
  float value = 0;       // shown while nothing is stored
  platform::Handle<garage> _garage;

 private:
  void ShowStored();
  bool started_ = false;
};

class PropertySlider : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void ValueChangeCheck();

  platform::Handle<platform::Slider> s;
  std::string property;  // the whole stored key
  float value = 0;       // shown while nothing is stored
};

}  // namespace talvyn
