/*
 * Turns a PlayerCarSetUp into a driven car in a scene. CarOf packs the choices into two callbacks,
 * one for the car's root and one for the scene, and the constructor hands them to the test car,
 * picks out the parts the tests use and runs one frame.
 */
#include "player_car.h"

#include "../support/saloon_drivetrain.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace vehicle_test {

using namespace talvyn;

namespace {

CarSetUp CarOf(const PlayerCarSetUp& setUp) {
  // Both callbacks hold their own copy of setUp, so neither depends on the caller's object. The
  // optional hooks are tested first because calling an empty std::function throws.
  return {
      .axles =
          [setUp](Axles& axles) {
            platform::Object& root = axles.object();
            auto& ax = root.AddComponent<AxisCarController>();
            ax.inputProfile = setUp.profile;
            ax.netshadow = setUp.remote;
            AddSaloonDrivetrain(axles);
            axles.frontAxle.maxSteeringAngle = 30;  // degrees
            if (setUp.root) setUp.root(root);
          },
      .scene =
          [setUp](platform::World& world) {
            if (setUp.level) world.CreateObject("GameControl");
            platform::Object& cam = world.CreateObject("Cam");
            cam.SetTag("MainCamera");
            cam.AddComponent<platform::Camera>();
            cam.AddComponent<CarCamera>();
            if (setUp.scene) setUp.scene(world);
          },
  };
}

}  // namespace

PlayerCar::PlayerCar(PlayerCarSetUp setUp)
    : t(CarOf(setUp)), ax(*t.car->GetComponent<AxisCarController>()), dt(*t.car->GetComponent<Drivetrain>()) {
  cam = t.world.Find<CarCamera>("Cam");
  Frames();  // every component starts
}

float PlayerCar::ForwardSpeed() const { return glm::dot(t.body->velocity(), t.car->transform().forward()); }

}  // namespace vehicle_test
