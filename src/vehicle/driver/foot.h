#pragma once
// A foot of the driver on foot. The driver has no walking speed of his own: while the walk or run plays,
// the supporting foot measures how far it slid under the body since the last frame and asks the driver to
// move by exactly that, so the planted foot stays where it stands. Standing on a moving body (a car, or
// online another player's car) it also carries the driver along.

#include <glm/glm.hpp>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/onfoot/world_queries.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

// What a foot needs of the driver whose root carries it.
class FootCarrier {
 public:
  virtual ~FootCarrier() = default;
  // m above the floor below which a foot bone's sole counts as standing.
  virtual float FootStandHeight() const = 0;
  // The supporting foot's slide since the last frame, in the root's axes (where it was minus where it is).
  virtual void MoveByFoot(glm::vec3 slide) = 0;
  // The same foot's turn, as Euler degrees.
  virtual void RotateByFoot(glm::vec3 degrees) = 0;
};

// Online play's networked car seen as a floor: how far it moves in a frame.
class MovingNetworkedCar {
 public:
  virtual ~MovingNetworkedCar() = default;
  virtual glm::vec3 FrameDisplacement() const = 0;  // m per frame
};

class Foot : public platform::Component, public RacerFoot {
 public:
  static constexpr float kNoFloor = -12000;  // m, the floor height where a ray finds none
  static constexpr float kSole = 0.13f;      // m from the foot bone down to the sole

  void Start() override;
  void Update() override;

  // The floor height under `point` (kNoFloor when there is none); remembers the body and car it found.
  float GetTerrainHeightUnderFeet(glm::vec3 point);
  // Forgets the slide so far: the next frame measures from here.
  void ResetDeltaPos() override;

  // RacerFoot
  float SoleHeight() const override { return pos_y; }
  void SetSupportFoot(bool supports) override { isSupportFoot = supports; }
  void SetNetShadow(bool shadow) override { netshadow = shadow; }

  bool isSupportFoot = false;  // chosen every frame by the driver
  bool on_ground = false;      // supporting and standing
  float floorY = kNoFloor;     // m
  float height = 0;            // m of the sole above the floor
  platform::Handle<platform::Transform> tr, root;
  glm::vec3 lastFramePos{0};  // in the root's axes
  glm::vec3 moveVector{0};
  glm::vec3 dirVector{0};
  glm::vec3 lastDir{0, 0, 1};                // the foot's forward axis in the world
  platform::Handle<platform::Component> rc;  // the driver, a FootCarrier
  float pos_y = 0;                           // m, height of the sole
  platform::LayerMask interactLM = 0;
  bool netshadow = false;  // another player's driver: the room moves him
  platform::Handle<platform::Rigidbody> hitRb;
  bool onOtherNetPlayer = false;
  glm::vec3 otherNetPlayerSpeed{0};  // m per frame

 private:
  glm::vec3 LocalPosition() const;
  void Support(FootCarrier& carrier);
};

}  // namespace talvyn
