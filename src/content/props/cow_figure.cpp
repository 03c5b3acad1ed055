/*
 * Builds a cow out of simple coloured solids hung on a small tree of bones, and makes the clips
 * that move it. BuildCowFigure creates the bones and gives the root an Animator with the
 * controller from CowController, which holds a looping grazing clip and a death clip. The clips
 * reach the bones by path, so the object names given while building and the path constants must
 * agree. The bones share one material, and the colours are put into the meshes.
 */
#include "content/props/cow_figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/props/figure_parts.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/props/critters.h"

namespace talvyn::content {

namespace {

using platform::Color;
using platform::Object;

constexpr Color kHide{0.95f, 0.93f, 0.88f, 1};
constexpr Color kPatch{0.1f, 0.09f, 0.09f, 1};
constexpr Color kMuzzle{0.86f, 0.62f, 0.6f, 1};
constexpr Color kHorn{0.9f, 0.85f, 0.7f, 1};
constexpr Color kHoof{0.2f, 0.17f, 0.15f, 1};

// Rest places of the bones (m), each in its parent's axes.
constexpr glm::vec3 kBody{0, 1.05f, 0};
constexpr glm::vec3 kHead{0, 0.2f, 1.05f};
constexpr glm::vec3 kTail{0, 0.22f, -1.02f};
constexpr glm::vec3 kLegFront{0.28f, -0.3f, 0.62f};  // the left ones mirrored
constexpr glm::vec3 kLegBack{0.28f, -0.3f, -0.62f};
constexpr float kLeg = 0.75f;  // m from the hip to the sole

constexpr const char* kModelPath = "Model";
constexpr const char* kBodyPath = "Model/Body";
constexpr const char* kHeadPath = "Model/Body/Head";
constexpr const char* kTailPath = "Model/Body/Tail";
// GrazeClip picks legs by index, so the order front left, front right, back left, back right
// matters.
constexpr const char* kLegPaths[] = {"Model/Body/Leg.FL", "Model/Body/Leg.FR", "Model/Body/Leg.BL",
                                     "Model/Body/Leg.BR"};

kit::MeshData BodyMesh() {
  kit::MeshData m;
  FigurePiece(m, kit::Box({0.78f, 0.7f, 1.8f}), FigureAt({0, 0, 0}), kHide);
  FigureBlob(m, {0, 0.02f, 0.0f}, {0.42f, 0.4f, 0.95f}, kHide);
  // Black patches standing a little proud of the hide.
  FigureBlob(m, {0.3f, 0.12f, 0.35f}, {0.14f, 0.26f, 0.34f}, kPatch);
  FigureBlob(m, {-0.31f, 0.05f, -0.3f}, {0.13f, 0.3f, 0.4f}, kPatch);
  FigureBlob(m, {0.05f, 0.36f, -0.55f}, {0.3f, 0.08f, 0.3f}, kPatch);
  FigureBlob(m, {0, -0.36f, -0.5f}, {0.17f, 0.12f, 0.17f}, kMuzzle);  // the udder
  return m;
}

kit::MeshData HeadMesh() {
  kit::MeshData m;
  FigureBlob(m, {0, 0, 0}, {0.2f, 0.22f, 0.3f}, kHide);
  FigureBlob(m, {0.1f, 0.07f, -0.02f}, {0.08f, 0.1f, 0.12f}, kPatch);
  FigureBlob(m, {0, -0.08f, 0.28f}, {0.16f, 0.13f, 0.1f}, kMuzzle);
  for (float x : {-1.0f, 1.0f}) {
    FigureBlob(m, {x * 0.26f, 0.1f, -0.1f}, {0.1f, 0.04f, 0.06f}, kHide);  // ears
    FigurePiece(m, kit::Cone(0.035f, 0.16f, 6),
                FigureAt({x * 0.14f, 0.2f, -0.1f}) * glm::rotate(glm::mat4(1), glm::radians(-x * 35), {0, 0, 1}),
                kHorn);
    FigureBlob(m, {x * 0.15f, 0.08f, 0.12f}, glm::vec3(0.03f), kPatch);  // eyes
  }
  return m;
}

// Hangs down from the hip at the origin, so that turning the bone swings the whole leg. The shank
// fills the upper 0.65 m and the hoof the last 0.1. The shape is the same left and right, so one
// mesh serves all four legs and only their places are mirrored.
kit::MeshData LegMesh() {
  kit::MeshData m;
  FigurePiece(m, kit::Cylinder(0.08f, kLeg - 0.1f, 8), FigureAt({0, -kLeg + 0.1f, 0}), kHide);
  FigurePiece(m, kit::Cylinder(0.09f, 0.1f, 8), FigureAt({0, -kLeg, 0}), kHoof);
  return m;
}

kit::MeshData TailMesh() {
  kit::MeshData m;
  FigurePiece(m, kit::Cylinder(0.025f, 0.6f, 6), FigureAt({0, -0.6f, 0}), kHide);
  FigureBlob(m, {0, -0.65f, 0}, {0.05f, 0.1f, 0.05f}, kPatch);
  return m;
}

Object& Bone(Object& parent, const char* name, glm::vec3 at, const char* mesh, kit::MeshData (*make)(),
             const std::shared_ptr<platform::Material>& material) {
  return FigureBone(parent, name, at, std::string("Props/Cow/Meshes/") + mesh, make, material);
}

// With the head towards +z, a positive pitch lowers it, while a leg hanging down swings backwards.
glm::quat Pitch(float degrees) { return platform::AngleAxis(degrees, {1, 0, 0}); }
glm::quat Yaw(float degrees) { return platform::AngleAxis(degrees, {0, 1, 0}); }
glm::quat Roll(float degrees) { return platform::AngleAxis(degrees, {0, 0, 1}); }

// Head down in the grass, nodding as it crops, the tail swishing, now and then a step.
std::shared_ptr<const platform::AnimationClip> GrazeClip() {
  auto clip = std::make_shared<platform::AnimationClip>(kCowGrazeClip, 4, platform::AnimationClip::kLoop);
  for (float t : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
    // Even seconds have the head at 48 degrees, odd ones at 38 with a slight turn. Seconds 0 and 4
    // get equal keys, so the loop closes without a jump.
    const bool down = static_cast<int>(t) % 2 == 0;
    clip->Rotation(kHeadPath, t, Pitch(down ? 48.0f : 38.0f) * Yaw(down ? 0.0f : 6.0f));
    clip->Rotation(kTailPath, t, Roll(down ? 12.0f : -12.0f));
  }
  for (float t : {0.0f, 2.0f, 2.5f, 3.0f, 4.0f}) {
    // Only the key at 2.5 s is off zero, so the step lasts from 2 to 3 s and the legs rest
    // otherwise. The front left leg goes forward and the back right one backward by 14 degrees,
    // which moves the hooves about 0.18 m.
    const float swing = t == 2.5f ? 14.0f : 0.0f;
    clip->Rotation(kLegPaths[0], t, Pitch(-swing)).Rotation(kLegPaths[3], t, Pitch(swing));
  }
  return clip;
}

// It staggers, rolls over on its side and lies still, legs out.
std::shared_ptr<const platform::AnimationClip> DeathClip() {
  auto clip = std::make_shared<platform::AnimationClip>(Cow::kDeathClip, 1.2f);
  // Rolled about its hooves, the body would sink into the ground by its own half width: it lies that much up.
  constexpr glm::vec3 kLying{0, 0.38f, 0};
  clip->Position(kModelPath, 0, glm::vec3(0)).Rotation(kModelPath, 0, Roll(0));
  // The stagger: in the first half second the cow tips just 20 degrees while shifting 0.1 m the
  // other way, and the remaining 68 follow in 0.7 s.
  clip->Position(kModelPath, 0.5f, {0.1f, 0, 0}).Rotation(kModelPath, 0.5f, Roll(20));
  clip->Position(kModelPath, 1.2f, kLying).Rotation(kModelPath, 1.2f, Roll(88));
  // The head starts at 40 degrees, within the 38 to 48 of grazing, so it hardly jumps when the
  // clip changes.
  clip->Rotation(kHeadPath, 0, Pitch(40)).Rotation(kHeadPath, 1.2f, Pitch(-10) * Yaw(20));
  for (const char* leg : kLegPaths) clip->Rotation(leg, 0, Pitch(0)).Rotation(leg, 1.2f, Roll(-15));
  return clip;
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> CowController() {
  // Made on the first call and then shared by all cows, which is why it is handed out as const.
  static const auto controller = [] {
    auto made = std::make_shared<platform::AnimatorController>();
    made->AddState(kCowGrazeClip, GrazeClip());
    made->AddState(Cow::kDeathClip, DeathClip());
    return made;
  }();
  return controller;
}

void BuildCowFigure(Object& root) {
  platform::World& world = root.world();
  const auto material = FigureMaterial(world, "Materials/cow");
  // This object stands between the root and the body so that the death clip can tip and lift the
  // whole cow about its hooves without touching the root's own place in the world.
  Object& model = world.CreateObject("Model", &root.transform());
  Object& body = Bone(model, "Body", kBody, "body", BodyMesh, material);
  Bone(body, "Head", kHead, "head", HeadMesh, material);
  Bone(body, "Tail", kTail, "tail", TailMesh, material);
  Bone(body, "Leg.FL", {-kLegFront.x, kLegFront.y, kLegFront.z}, "leg", LegMesh, material);
  Bone(body, "Leg.FR", kLegFront, "leg", LegMesh, material);
  Bone(body, "Leg.BL", {-kLegBack.x, kLegBack.y, kLegBack.z}, "leg", LegMesh, material);
  Bone(body, "Leg.BR", kLegBack, "leg", LegMesh, material);
  root.AddComponent<platform::Animator>().SetController(CowController());
}

}  // namespace talvyn::content
