#include "garage/sliders/car_property_slider.h"

#include "garage/hub/garage.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/slider.h"

namespace talvyn {

void CarPropertySlider::Awake() {
  if (!_garage) InitGarage();
  s = GetComponent<platform::Slider>();
}

void CarPropertySlider::InitGarage() {
  if (auto* hub = world().Find<garage>(garage::kObjectName)) _garage = *hub;
}

std::string CarPropertySlider::GetCarName() {
  if (!_garage) InitGarage();
  if (!_garage || !_garage->car) return {};
  const auto* description = _garage->car->GetComponent<KorCarDescription>();
  return description ? description->car_name : std::string();
}

// Setting the slider raises its value-changed event when the value differs, so showing the panel stores
// the shown value again and puts the car's wheels where it says.
void CarPropertySlider::ShowStored() {
  if (!s) return;
  const std::string car = GetCarName();
  if (car.empty()) return;
  s->SetValue(world().settings().GetFloat(car + "_" + property, value));
}

void CarPropertySlider::Start() {
  started_ = true;
  ShowStored();
}

void CarPropertySlider::OnEnable() {
  // The first enable comes before the start, which shows the value itself.
  if (started_) ShowStored();
}

void CarPropertySlider::ValueChangeCheck() {
  if (!s) return;
  const std::string car = GetCarName();
  if (car.empty()) return;
  world().settings().SetFloat(car + "_" + property, s->value());
  platform::Transform* parts = _garage->car->transform().Find("Upgradable");
  if (auto* upgradable = parts ? parts->object().GetComponent<Upgradable>() : nullptr) upgradable->LoadCarSettings();
}

void PropertySlider::Awake() { s = GetComponent<platform::Slider>(); }

void PropertySlider::Start() {
  if (s) s->SetValue(world().settings().GetFloat(property, value));
}

void PropertySlider::ValueChangeCheck() {
  if (s) world().settings().SetFloat(property, s->value());
}

}  // namespace talvyn
