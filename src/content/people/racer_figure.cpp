#include "content/people/racer_figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/surface.h"
#include "content/kit/mesh/upload.h"
#include "content/people/racer_clips.h"
#include "content/people/racer_rig.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_library.h"
#include "platform/animation/animator.h"
#include "platform/animation/two_bone_ik.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/driver/foot.h"
#include "vehicle/onfoot/racer_controller.h"

namespace talvyn::content {

namespace {
using platform::Color;
using platform::Object;
using namespace racer;

constexpr const char* kSuitMaterial = "Racer";  // the suit's cloth, under "Materials/Body/"
constexpr std::string_view kSuitPiece = "Suit";
constexpr Color kTrim{0.08f, 0.08f, 0.09f, 1};  // gloves and boots
constexpr Color kHelmet{0.93f, 0.93f, 0.9f, 1};
constexpr Color kVisor{0.05f, 0.07f, 0.1f, 1};
constexpr Color kSkin{0.86f, 0.66f, 0.54f, 1};

// A limb segment hanging from its joint along −y: rounded at both ends, tapering from `top` to `bottom`
// radius, flattened front to back by `depth`.
kit::MeshData Segment(float length, float top, float bottom, float depth = 1) {
  kit::LatheShape shape;
  shape.segments = 16;
  shape.profile = {{0, top * 0.6f},
                   {top * 0.7f, top * 0.45f},
                   {top, 0},
                   {bottom, -length},
                   {bottom * 0.7f, -length - bottom * 0.45f},
                   {0, -length - bottom * 0.6f}};
  shape.crease_degrees = 80;
  return kit::Transformed(kit::Lathe(shape), glm::scale(glm::mat4(1), {1, 1, depth}));
}

// The same standing upright from its joint.
kit::MeshData Upright(float length, float bottom, float top, float depth) {
  return kit::Transformed(Segment(length, top, bottom, depth), glm::translate(glm::mat4(1), {0, length, 0}));
}

// The figure's pieces, each from its bone's joint.
kit::MeshData PelvisMesh() { return Upright(0.2f, 0.15f, 0.14f, 0.68f); }
kit::MeshData WaistMesh() { return Upright(0.2f, 0.14f, 0.155f, 0.64f); }
kit::MeshData ChestMesh() {
  return kit::Transformed(Upright(0.2f, 0.16f, 0.2f, 0.6f), glm::translate(glm::mat4(1), {0, -0.02f, 0}));
}
kit::MeshData NeckMesh() { return Upright(0.09f, 0.055f, 0.05f, 1); }
kit::MeshData HelmetMesh() {
  return kit::Transformed(kit::Sphere(0.145f, 20, 12), glm::translate(glm::mat4(1), {0, 0.12f, -0.005f}));
}
kit::MeshData VisorMesh() {
  const glm::mat4 m = glm::translate(glm::mat4(1), {0, 0.13f, 0.03f});
  return kit::Transformed(kit::Sphere(0.135f, 20, 12), glm::scale(m, {0.92f, 0.42f, 1}));
}
kit::MeshData UpperArmMesh() { return Segment(kUpperArm, 0.058f, 0.045f); }
kit::MeshData ForearmMesh() { return Segment(kForearm - 0.02f, 0.045f, 0.037f); }
kit::MeshData GloveMesh() { return Segment(0.09f, 0.042f, 0.03f, 0.55f); }

struct Looks {
  std::shared_ptr<platform::Material> suit, trim, helmet, visor, skin;
};

Looks MakeLooks(platform::World& world) {
  auto lit = [&world](Color colour) {
    auto material = std::make_shared<platform::Material>(SharedShader(world, "lit"));
    material->SetColor(colour);
    return material;
  };
  // The suit is cloth of the paint library, which the garage's paint page repaints.
  return {NewBodyMaterial(world, kSuitMaterial), lit(kTrim), lit(kHelmet), lit(kVisor), lit(kSkin)};
}

std::shared_ptr<platform::Mesh> Shared(platform::World& world, const std::string& name,
                                       const std::function<kit::MeshData()>& make) {
  const std::string path = "Racer/Meshes/" + name;
  auto& resources = world.resources();
  if (!resources.HasAsset<platform::Mesh>(path)) {
    resources.AddAsset<platform::Mesh>(path, [make, name] { return kit::ToMesh(make(), name); });
  }
  return resources.Load<platform::Mesh>(path);
}

Object& Bone(Object& parent, const std::string& name, glm::vec3 at) {
  Object& bone = parent.world().CreateObject(name, &parent.transform());
  bone.transform().SetLocalPosition(at);
  return bone;
}

void Show(Object& bone, std::string_view name, std::shared_ptr<platform::Mesh> mesh,
          std::shared_ptr<platform::Material> material) {
  Object& piece = bone.world().CreateObject(std::string(name), &bone.transform());
  auto& renderer = piece.AddComponent<platform::MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterial(std::move(material));
}

// A short ring round a limb, from `from` to `to` m down it from the joint, a little wider than the sleeve.
kit::MeshData Band(float from, float to, float top, float bottom) {
  return kit::Transformed(Segment(to - from, top, bottom), glm::translate(glm::mat4(1), {0, -from, 0}));
}

// The sleeve ends in the glove's flared gauntlet, with a white band above it: seen from the seat, the arms
// read as a suit and a pair of gloves on the wheel rather than two plain tubes.
constexpr float kGauntlet = 0.065f;  // m of forearm that the glove covers
constexpr float kCuffBand = 0.016f;  // m, the white band above it

void ShowSuit(Object& bone, std::shared_ptr<platform::Mesh> mesh, const Looks& looks) {
  Show(bone, kSuitPiece, std::move(mesh), looks.suit);
}

Object& BuildArm(Object& parent, const Looks& looks, const char* side, glm::vec3 shoulder) {
  platform::World& w = parent.world();
  Object& arm = Bone(parent, std::string("Arm.") + side, shoulder);
  Object& forearm = Bone(arm, std::string("Forearm.") + side, {0, -kUpperArm, 0});
  Object& hand = Bone(forearm, std::string("Hand.") + side, {0, -kForearm, 0});
  ShowSuit(arm, Shared(w, "upper_arm", UpperArmMesh), looks);
  ShowSuit(forearm, Shared(w, "forearm", ForearmMesh), looks);
  Show(forearm, "Band",
       Shared(w, "cuff_band",
              [] { return Band(kForearm - kGauntlet - kCuffBand, kForearm - kGauntlet, 0.045f, 0.044f); }),
       looks.helmet);
  Show(forearm, "Gauntlet",
       Shared(w, "gauntlet", [] { return Band(kForearm - kGauntlet, kForearm - 0.01f, 0.047f, 0.05f); }), looks.trim);
  Show(hand, "Glove", Shared(w, "glove", GloveMesh), looks.trim);
  return arm;
}

void BuildLimbs(Object& hips, Object& chest, const Looks& looks, const char* side, float x) {
  platform::World& w = hips.world();
  Object& thigh = Bone(hips, std::string("Thigh.") + side, {x * kHipJoint.x, kHipJoint.y, kHipJoint.z});
  Object& shin = Bone(thigh, std::string("Shin.") + side, {0, -kThigh, 0});
  Object& foot = Bone(shin, std::string("Foot.") + side, {0, -kShin, 0});
  ShowSuit(thigh, Shared(w, "thigh", [] { return Segment(kThigh, 0.085f, 0.06f, 0.95f); }), looks);
  ShowSuit(shin, Shared(w, "shin", [] { return Segment(kShin - 0.06f, 0.06f, 0.047f); }), looks);
  Show(foot, "Boot",
       Shared(w, "boot",
              [] {
                return kit::Transformed(kit::RoundedBox({0.1f, 0.12f, 0.27f}, 0.04f),
                                        glm::translate(glm::mat4(1), {0, -kAnkleHeight + 0.06f, 0.06f}));
              }),
       looks.trim);
  foot.AddComponent<Foot>();
  BuildArm(chest, looks, side, {x * kShoulder.x, kShoulder.y, kShoulder.z});
}

// The brain on the root, after the animator and the feet that it finds when it wakes, with the body points
// it senses the floor and the water at.
void AddController(Object& root) {
  auto& rc = root.AddComponent<RacerController>();
  platform::Transform& body = root.transform();
  rc.hips = body.Find(kHips);
  rc.spine = body.Find(kSpineBone);
  rc.neck = body.Find(kNeckBone);
  rc.foot1 = body.Find(FootBone("R"));
  rc.foot2 = body.Find(FootBone("L"));
  rc.r_hand = body.Find(HandBone("R"));
  rc.l_hand = body.Find(HandBone("L"));
  rc.SetHead(*body.Find(kHeadTop), *body.Find(kHeadBottom));
}
}  // namespace

void BuildRacer(Object& root) {
  platform::World& w = root.world();
  const Looks looks = MakeLooks(w);
  Object& hips = Bone(root, kHips, {0, kHipsHeight, 0});
  Object& spine = Bone(hips, "Spine", kSpine);
  Object& chest = Bone(spine, "Chest", kChest);
  Object& neck = Bone(chest, "Neck", kNeck);
  Object& head = Bone(neck, "Head", kHead);
  Bone(head, "head_bottom", {0, 0, 0});
  Bone(head, "head_top", {0, kHeadHeight, 0});

  ShowSuit(hips, Shared(w, "pelvis", PelvisMesh), looks);
  ShowSuit(spine, Shared(w, "waist", WaistMesh), looks);
  ShowSuit(chest, Shared(w, "chest", ChestMesh), looks);
  Show(neck, "Neck", Shared(w, "neck", NeckMesh), looks.skin);
  Show(head, "Helmet", Shared(w, "helmet", HelmetMesh), looks.helmet);
  Show(head, "Visor", Shared(w, "visor", VisorMesh), looks.visor);
  BuildLimbs(hips, chest, looks, "R", 1);
  BuildLimbs(hips, chest, looks, "L", -1);

  AddSuitPaints(root);

  auto& animator = root.AddComponent<platform::Animator>();
  animator.SetController(racer::DriverController());
  AddController(root);
}

void BuildDriverArms(Object& parent, glm::vec3 right_shoulder, glm::vec3 left_shoulder) {
  const Looks looks = MakeLooks(parent.world());
  BuildArm(parent, looks, "R", right_shoulder);
  BuildArm(parent, looks, "L", left_shoulder);
}

void AddSuitPaints(Object& under) {
  for (platform::MeshRenderer* piece : under.GetComponentsInChildren<platform::MeshRenderer>(true)) {
    if (piece->object().name() == kSuitPiece) piece->object().AddComponent<Paint>().partType = PaintPartType::ptRacer;
  }
}

void RegisterRacer(platform::World& world) { world.resources().AddTemplate(std::string(kRacerTemplate), BuildRacer); }

// --- In the seat ---

namespace {

enum SeatedSubmesh { kSeatedSuit, kSeatedGlove, kSeatedHelmet, kSeatedVisor, kSeatedSkin };

constexpr float kSeatRecline = 14;                     // degrees his back leans from upright, into the seat
constexpr glm::vec3 kHeadFromEyes{0, -0.11f, -0.08f};  // m, the head's bottom joint from the eyes
constexpr float kGripReach = 0.06f;                    // m from the wrist to where the glove holds the rim
constexpr float kElbowsOut = 0.6f;                     // how far the elbows drop outward rather than straight down
// The grips on the rim: ten to two, as shares of the radius across and up.
constexpr glm::vec2 kGrip{0.85f, 0.35f};
constexpr glm::vec3 kHangs{0, -1, 0};  // a limb piece hangs from its joint along −y

glm::mat4 Placed(glm::vec3 at, const glm::quat& turn) {
  return glm::translate(glm::mat4(1), at) * glm::mat4_cast(turn);
}

glm::quat Hanging(glm::vec3 towards) { return platform::FromToRotation(kHangs, towards); }

// The arm from the shoulder to the grip, the elbow bent out and down to make up the length.
void AddSeatedArm(kit::MeshData& mesh, glm::vec3 shoulder, glm::vec3 grip, float side) {
  const float lower = kForearm + kGripReach;
  const platform::TwoBoneLimb hanging{shoulder, shoulder + kHangs * kUpperArm, shoulder + kHangs * (kUpperArm + lower)};
  const glm::vec3 elbows_drop{side * kElbowsOut, -1, 0};
  const platform::TwoBoneLimb arm = platform::SolveTwoBone(hanging, grip, shoulder + elbows_drop);
  const glm::vec3 forearm = platform::Normalized(arm.end - arm.middle);
  kit::Append(mesh, kit::Transformed(UpperArmMesh(), Placed(shoulder, Hanging(arm.middle - shoulder))), kSeatedSuit);
  kit::Append(mesh, kit::Transformed(ForearmMesh(), Placed(arm.middle, Hanging(forearm))), kSeatedSuit);
  kit::Append(mesh, kit::Transformed(GloveMesh(), Placed(arm.middle + forearm * kForearm, Hanging(forearm))),
              kSeatedGlove);
}

}  // namespace

kit::MeshData BuildSeatedRacer(glm::vec3 eye, glm::vec3 wheel_centre, const glm::quat& column, float rim_radius) {
  const float recline = glm::radians(kSeatRecline);
  const glm::vec3 back_up{0, std::cos(recline), -std::sin(recline)};
  const glm::quat lean = platform::FromToRotation(platform::kUp, back_up);
  // From the head down the spine, so that the eyes are where the cabin view sees from.
  const glm::vec3 head = eye + kHeadFromEyes;
  const glm::vec3 neck = head - kHead;
  const glm::vec3 chest = neck - back_up * kNeck.y;
  const glm::vec3 spine = chest - back_up * kChest.y;
  const glm::vec3 hips = spine - back_up * kSpine.y;

  kit::MeshData mesh;
  kit::Append(mesh, kit::Transformed(PelvisMesh(), Placed(hips, lean)), kSeatedSuit);
  kit::Append(mesh, kit::Transformed(WaistMesh(), Placed(spine, lean)), kSeatedSuit);
  kit::Append(mesh, kit::Transformed(ChestMesh(), Placed(chest, lean)), kSeatedSuit);
  kit::Append(mesh, kit::Transformed(NeckMesh(), Placed(neck, glm::quat(1, 0, 0, 0))), kSeatedSkin);
  kit::Append(mesh, kit::Transformed(HelmetMesh(), Placed(head, glm::quat(1, 0, 0, 0))), kSeatedHelmet);
  kit::Append(mesh, kit::Transformed(VisorMesh(), Placed(head, glm::quat(1, 0, 0, 0))), kSeatedVisor);
  // His right is the car's +x; on the wheel, the column's +x is his left.
  for (const float side : {1.0f, -1.0f}) {
    const glm::vec3 shoulder = chest + lean * glm::vec3(side * kShoulder.x, kShoulder.y, 0);
    const glm::vec3 grip = wheel_centre + column * glm::vec3(-side * kGrip.x * rim_radius, kGrip.y * rim_radius, 0);
    AddSeatedArm(mesh, shoulder, grip, side);
  }
  return mesh;
}

std::vector<std::shared_ptr<platform::Material>> SeatedRacerMaterials(platform::World& world) {
  const Looks looks = MakeLooks(world);
  return {looks.suit, looks.trim, looks.helmet, looks.visor, looks.skin};
}

}  // namespace talvyn::content
