#pragma once
// The driver on foot: a small state machine whose state is also the animator's integer "state", so that
// every state plays its own animation. On land the feet carry him as far as the animation's stride goes;
// this adds the vertical forces of air and water, the swimming push and the dive jump, keeps him above the
// floor, and climbs him out of the water onto a ledge. There is no rigid body: each force step is turned
// straight into a displacement of the root.
//
// The touch HUD writes the inputs `dx`, `dy` and `ly`; the car camera reads the look-at point and height
// prepared here. The driver of another player's car runs none of this: online play moves him.

#include <array>
#include <string_view>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/camera/camera_hosts.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/driver/foot.h"
#include "vehicle/onfoot/world_queries.h"

namespace platform {
class Animator;
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class RacerController : public platform::Component, public DriverOnFoot, public RacerCameraTarget, public FootCarrier {
 public:
  enum class AnimationState {
    Stand = 0,
    Walk = 1,
    Run = 2,
    Right = 3,  // turning on the spot
    Left = 4,
    Dive = 5,  // from the edge into deep water
    Float = 6,
    Freestyle = 7,  // swimming forward
    fmGrab = 8,     // hanging on a ledge and climbing out
    fmFall = 9,     // only ever set from the network
  };
  static constexpr std::string_view kStateParameter = "state";

  void Awake() override;
  void Start() override;
  void Update() override;

  // The figure's head joints, which the eye view sits between.
  void SetHead(platform::Transform& top, platform::Transform& bottom);

  // DriverOnFoot
  void SetCar(platform::Transform& carTransform) override;
  void UpdateNetShadow(bool shadow) override;
  void UpdateAllPaints(platform::Transform& carTransform) override;

  // RacerCameraTarget
  glm::vec3 camera_look_at() const override { return camera_look_at_; }
  float camera_height() const override { return camera_height_; }
  float ly() const override { return ly_; }
  void set_ly(float look) { ly_ = look; }
  platform::Transform* head_top() const override { return head_top_.get(); }
  platform::Transform* head_bottom() const override { return head_bottom_.get(); }

  void ChangeAnimationState(AnimationState next);

  // FootCarrier: the supporting foot's slide under the body in the root's axes, and its turn in degrees.
  float FootStandHeight() const override { return footIKHeight; }
  void MoveByFoot(glm::vec3 localMove) override;
  void RotateByFoot(glm::vec3 degrees) override;

  // --- Small queries ---
  AnimationState FootModeFromDY() const;
  AnimationState RotationModeFromDX() const;
  AnimationState FloatModeFromDY() const;
  static bool IsRotationAcceptMode(AnimationState state) { return state != AnimationState::fmGrab; }
  bool IsFootMode() const { return mode < AnimationState::Right; }
  float modeTime() const;
  bool ForcesApply() const { return mode != AnimationState::fmGrab && no_physic == 0; }
  bool IsState(std::string_view name) const;
  bool IsStateTime(std::string_view name, float normalizedTime) const;
  void SetState(std::string_view name, float normalizedTime);
  float CosSlope() const;
  glm::vec3 FreestyleSwimDirection() const;
  static int PointStatusAt(glm::vec3 /*point*/) { return 2; }
  static glm::vec3 VectorX0Z(glm::vec3 v) { return {v.x, 0, v.z}; }
  static glm::vec3 VectorY(glm::vec3 v) { return {0, v.y, 0}; }

  // --- Body, water and floor ---
  float MinBodyPoint() const;
  glm::vec3 head_pos() const;
  glm::vec3 handsMiddlPos() const;
  float GetFloorHeight(glm::vec3 point);
  // One body point's share of the buoyancy, and of the weight: it weighs fully 1/15 m above the surface.
  float ArchimedForceComponent(float share, float height) const;
  float WaterNormalForceComponent(float share, float height) const;
  glm::vec3 CalcArchimedForce() const;
  glm::vec3 CalcGravityForce() const;
  static glm::vec3 CalcNormalForce() { return glm::vec3(0); }
  void ApplyForces(platform::Transform& root);
  void JumpingForDive(float startDelay);
  bool CanJumpOutWater() const;
  void GrabIfWant();
  glm::vec3 GetCornerPosForHang();
  bool isObstacleAhead(float distance);
  void CheckSlope();
  glm::vec3 NormalToGround(glm::vec3 point);

  AnimationState mode = AnimationState::Stand;
  float modeChangeTime = 0;  // s of game time
  platform::Handle<platform::Animator> anim;
  float dx = 0;  // turn input, positive turns right
  float dy = 0;  // forward input
  platform::Handle<platform::Transform> tr;
  platform::Handle<platform::Transform> car;
  std::array<RacerFoot*, 2> foots{};
  float footIKHeight = 0.03f;  // m above the floor within which a foot stands
  glm::vec3 foot_move{0};      // m, world axes, asked for by the supporting foot
  glm::vec3 normal_force{0}, gravity_force{0}, archimed_force{0};
  float floor_height = kNothingBelow;  // m, under the head
  float min_body_point = 0;            // m
  float water_depth = 0;               // m, under the head
  float water_depth_1m_ahead = 0;      // m
  float my_height = 0;                 // m, lowest body point above the floor
  float water_height = kNothingBelow;  // m, surface at the head
  platform::Handle<platform::Transform> spine, neck, foot1, foot2, r_hand, l_hand, hips;
  bool want_jump_in = false, hang_on_hands = false, get_grab_pos = false;
  glm::vec3 hang_plane_normal{0};
  glm::vec3 speed{0};     // m, the last force step's displacement
  glm::vec3 addSpeed{0};  // m, extra displacement for the next force step
  WorldWaterQuery* physics = nullptr;
  platform::Handle<platform::Object> physicsObject;  // the scene object "TalvynPhysics"
  WhatAroundInfo aroundInfo, aroundInfo1m;
  bool can_run = false, can_walk = false;
  bool obstacle_ahead = false;
  float slopeAngle = 0;  // degrees
  platform::LayerMask interactLM = 0;
  glm::vec3 hangPos{0};  // where the hands hold the ledge; zero for none
  bool cant_rotate = false;
  bool netshadow = false;
  float no_physic = 0;  // s left without forces

 private:
  // The figure's named parts, found once.
  void FindBody();
  WorldWaterQuery* Physics();
  float Now() const;
  float FrameTime() const;

  // Stages of a frame.
  void Sense();
  void Turn();
  void UpdateLand();
  void UpdateDive();
  void UpdateFloat();
  void UpdateFreestyle();
  void ChooseSupportFoot();
  void PrepareCamera();

  // The ledge, frame by frame while hanging and climbing.
  void UpdateGrab();
  void PinHandsToLedge();
  void FinishClimb();

  float ly_ = 0;
  glm::vec3 camera_look_at_{0};
  float camera_height_ = 0;
  platform::Handle<platform::Transform> head_top_, head_bottom_;
};

}  // namespace talvyn
