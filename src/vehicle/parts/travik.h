#pragma once
// Builds a complete default car from nothing: a root with its body and the simulation's components, a body
// of two boxes with two box colliders, a centre-of-mass marker and four wheels with sphere models. It is the
// least layout that the simulation needs, and the start of a new car template; a car made by it still needs
// a torque curve, injector figures and sounds before it drives under power.

#include "platform/scene/handle.h"

namespace platform {
class BoxCollider;
class Collider;
class Object;
class Rigidbody;
class World;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Axles;
class CarDynamics;
class DashBoard;
class Drivetrain;
class SoundController;
class Wheel;

class Travik {
 public:
  // The new car's root, in the running game's world, with its drivetrain and player controller enabled. Its
  // components wake before this returns and start with the next frame, so fields may still be set.
  static platform::Object* CreateNewCar();

  // What the last assembly made. The sound mixer and the dashboard are never made.
  static inline platform::Handle<Drivetrain> drivetrain;
  static inline platform::Handle<AxisCarController> axisCarController;
  static inline platform::Handle<CarDynamics> carDynamics;
  static inline platform::Handle<SoundController> soundController;
  static inline platform::Handle<platform::Rigidbody> mrigidbody;
  static inline platform::Handle<Axles> axles;
  static inline platform::Handle<Wheel> wheel;  // the last wheel made
  static inline platform::Handle<Wheel> wheelFL, wheelFR, wheelRL, wheelRR;
  static inline platform::Handle<platform::Object> model;  // the last wheel model made
  static inline platform::Handle<platform::BoxCollider> boxColliderDown, boxColliderUp;
  static inline platform::Handle<platform::Object> bodyDown, bodyUp;
  static inline platform::Handle<platform::Collider> mcollider;
  static inline platform::Handle<DashBoard> dashBoard;
  static inline platform::Handle<platform::Object> centerOfMassObject;

 private:
  static void MakeRoot(platform::World& world);
  static void MakeBody(platform::World& world, platform::Object& root);
  static void MakeWheels(platform::World& world, platform::Object& root);
  static void SetUpAxles();
};

}  // namespace talvyn
