// The garage's placement sliders: what they show for a car never set, what a move stores, and that a move puts
// the car's wheels where the stored values say at once.

#include "garage/sliders/car_property_slider.h"

#include <gtest/gtest.h>

#include "../support/garage_car.h"
#include "garage/effects/tuning_effects.h"
#include "garage/hub/garage.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/scene/object.h"
#include "platform/ui/widgets/slider.h"
#include "vehicle/body/axles.h"
#include "vehicle/wheel/wheel.h"

namespace {

using namespace talvyn;
using garage_test::GarageCar;

struct SliderGarage {
  SliderGarage() {
    car.description->car_name = "Uaz";
    auto& parts = car.upgradable->AddComponent<Upgradable>();
    parts.car_name = "Uaz";
    parts.wheelsInstalled = true;  // the car keeps the wheels it has
    car.upgradable->AddComponent<TuningEffects>();
    // The hub stands switched off: the sliders need only its car.
    platform::Object& hub_object = car.world.CreateObject(garage::kObjectName);
    hub_object.SetActive(false);
    hub = &hub_object.AddComponent<garage>();
    hub->car = *car.car;
    car.Frame();
  }

  // A slider with its binding, awake once its panel is shown.
  CarPropertySlider& Slider(const char* property, float shown) {
    platform::Object& panel = car.world.CreateObject(property);
    panel.SetActive(false);
    auto& slider = panel.AddComponent<platform::Slider>();
    slider.minValue = -6;
    slider.maxValue = 6;
    auto& bound = panel.AddComponent<CarPropertySlider>();
    bound.property = property;
    bound.value = shown;
    bound._garage = *hub;
    slider.onValueChanged.AddListener([target = platform::Handle<CarPropertySlider>(bound)](float) {
      if (target) target->ValueChangeCheck();
    });
    return bound;
  }
  void Show(CarPropertySlider& slider) {
    slider.object().SetActive(true);
    car.Frame();
  }
  glm::vec3 Wheel(int i) { return car.axles->allWheels[static_cast<std::size_t>(i)]->transform().localPosition(); }
  platform::SettingsStore& Store() { return car.world.settings(); }

  GarageCar car;
  garage* hub = nullptr;
};

TEST(CarPropertySlider, ACarNeverSetShowsTheDefaultAndStoresNothingUntilTheSliderDiffers) {
  SliderGarage g;
  CarPropertySlider& unmoved = g.Slider("et", 0);
  g.Show(unmoved);
  EXPECT_FLOAT_EQ(unmoved.s->value(), 0);
  EXPECT_FALSE(g.Store().HasKey("Uaz_et")) << "showing the value the slider already has stores nothing";
  // A default that differs from the slider's value is stored as soon as the panel shows it.
  CarPropertySlider& other = g.Slider("rear_sh", 2);
  g.Show(other);
  EXPECT_FLOAT_EQ(g.Store().GetFloat("Uaz_rear_sh", -1), 2);
}

TEST(CarPropertySlider, MovingFrontHeightStoresOnlyItsKeyAndAppliesAllThreeAtOnce) {
  SliderGarage g;
  const glm::vec3 front_left = g.Wheel(0), rear_right = g.Wheel(3);
  // Stored since the car started, not yet applied.
  g.Store().SetFloat("Uaz_et", 3);
  g.Store().SetFloat("Uaz_rear_sh", 1);
  CarPropertySlider& front = g.Slider("front_sh", 0);
  g.Show(front);
  front.s->SetValue(4);
  EXPECT_FLOAT_EQ(g.Store().GetFloat("Uaz_front_sh", 0), 4);
  EXPECT_FLOAT_EQ(g.Store().GetFloat("Uaz_et", 0), 3);
  EXPECT_FLOAT_EQ(g.Store().GetFloat("Uaz_rear_sh", 0), 1);
  EXPECT_FLOAT_EQ(g.Wheel(0).y, front_left.y - 0.04f) << "the front wheels go 4 cm down against the body";
  EXPECT_FLOAT_EQ(g.Wheel(0).x, front_left.x - 0.03f) << "and the offset takes them 3 cm out";
  EXPECT_FLOAT_EQ(g.Wheel(3).x, rear_right.x + 0.03f);
  EXPECT_FLOAT_EQ(g.Wheel(3).y, rear_right.y - 0.01f);
  front.s->SetValue(4);  // the same value again moves nothing
  EXPECT_FLOAT_EQ(g.Wheel(0).x, front_left.x - 0.03f);
}

TEST(CarPropertySlider, WhenTheGarageShowsAnotherCarTheSliderReadsThatCarsKeyOnTheNextShow) {
  SliderGarage g;
  g.Store().SetFloat("Uaz_et", 5);
  g.Store().SetFloat("Niva_et", -2);
  CarPropertySlider& et = g.Slider("et", 0);
  g.Show(et);
  EXPECT_FLOAT_EQ(et.s->value(), 5);
  et.object().SetActive(false);
  g.car.description->car_name = "Niva";
  g.Show(et);
  EXPECT_FLOAT_EQ(et.s->value(), -2);
  EXPECT_FLOAT_EQ(g.Store().GetFloat("Uaz_et", 0), 5);
}

TEST(PropertySlider, KeepsItsNumberUnderItsOwnKey) {
  GarageCar car;
  platform::Object& object = car.world.CreateObject("volume");
  auto& slider = object.AddComponent<platform::Slider>();
  auto& bound = object.AddComponent<PropertySlider>();
  bound.property = "engine_volume";
  bound.value = 0.7f;
  slider.onValueChanged.AddListener([&bound](float) { bound.ValueChangeCheck(); });
  car.Frame();
  EXPECT_FLOAT_EQ(slider.value(), 0.7f);
  slider.SetValue(0.25f);
  EXPECT_FLOAT_EQ(car.world.settings().GetFloat("engine_volume", 0), 0.25f);
}

}  // namespace
