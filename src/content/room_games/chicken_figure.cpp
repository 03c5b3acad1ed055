/*
 * Builds a hen from coloured blobs and simple solids and animates it with two looping clips.
 * BuildChickenFigure hangs a scaled "Model" under the root and six bones below it, each drawn by a
 * mesh that its maker function shapes in that bone's own axes. Colours go into the meshes, so one
 * material serves all the bones. The clips reach the bones by path, so the path constants and the
 * names given in BuildChickenFigure must agree. Clips and controller are created on first use and
 * then shared, while each hen gets its own objects and animator.
 */
#include "content/room_games/chicken_figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <string>

#include "content/cars/car_looks_materials.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/props/figure_parts.h"
#include "online/room/games/chicken.h"
#include "platform/animation/animator.h"
#include "platform/math/rotation.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::room_games {

namespace {

using platform::Color;
using platform::Object;

constexpr float kScale = 1.3f;  // a little larger than life, so that a driver sees it from the cab

constexpr Color kFeathers{0.96f, 0.93f, 0.86f, 1};
constexpr Color kWingFeathers{0.88f, 0.82f, 0.72f, 1};
constexpr Color kTail{0.55f, 0.33f, 0.16f, 1};
constexpr Color kComb{0.86f, 0.1f, 0.08f, 1};
constexpr Color kHorn{0.96f, 0.66f, 0.16f, 1};  // beak, legs and toes
constexpr Color kEye{0.05f, 0.04f, 0.04f, 1};

// Rest places of the bones (m, before kScale), each in its parent's axes.
constexpr glm::vec3 kBody{0, 0.24f, 0};
constexpr glm::vec3 kHead{0, 0.1f, 0.13f};
constexpr glm::vec3 kWing{0.12f, 0.03f, -0.01f};  // the left one mirrored
// The heights must cancel to put the soles on the ground: body 0.24, less 0.08 to the hip, less
// the 0.16 of kShank, gives 0. Change one and another has to follow.
constexpr glm::vec3 kLeg{0.05f, -0.08f, 0};
constexpr float kShank = 0.16f;  // m from the hip to the sole

// Paths start below the object that carries the animator, so the root's own name is left out.
constexpr const char* kBodyPath = "Model/Body";
constexpr const char* kHeadPath = "Model/Body/Head";
constexpr const char* kWingL = "Model/Body/Wing.L";
constexpr const char* kWingR = "Model/Body/Wing.R";
constexpr const char* kLegL = "Model/Body/Leg.L";
constexpr const char* kLegR = "Model/Body/Leg.R";

kit::MeshData BodyMesh() {
  kit::MeshData m;
  FigureBlob(m, {0, 0, 0}, {0.13f, 0.12f, 0.17f}, kFeathers);
  FigureBlob(m, {0, -0.03f, 0.07f}, {0.1f, 0.09f, 0.09f}, kFeathers);  // the breast
  // A negative turn about x tips the upper end towards -z, so the tail rises backwards.
  const glm::mat4 tilt = glm::rotate(glm::mat4(1), glm::radians(-35.0f), {1, 0, 0});
  FigureBlob(m, {0, 0.08f, -0.16f}, {0.05f, 0.11f, 0.05f}, kTail, tilt);
  FigureBlob(m, {0, 0.05f, -0.14f}, {0.07f, 0.08f, 0.06f}, kFeathers, tilt);
  return m;
}

kit::MeshData HeadMesh() {
  kit::MeshData m;
  FigureBlob(m, {0, -0.03f, -0.01f}, {0.055f, 0.08f, 0.055f}, kFeathers);  // the neck
  FigureBlob(m, {0, 0.04f, 0.01f}, {0.062f, 0.062f, 0.07f}, kFeathers);
  for (int i = 0; i < 3; ++i) {
    const float z = -0.015f + 0.025f * static_cast<float>(i);
    FigureBlob(m, {0, 0.1f + (i == 1 ? 0.012f : 0.0f), z}, {0.01f, 0.022f, 0.016f}, kComb);
  }
  FigureBlob(m, {0, -0.005f, 0.07f}, {0.012f, 0.022f, 0.012f}, kComb);  // the wattle
  FigurePiece(m, kit::Cone(0.022f, 0.05f, 6),
              FigureAt({0, 0.035f, 0.07f}) * glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0}), kHorn);
  for (float x : {-0.05f, 0.05f}) FigureBlob(m, {x, 0.055f, 0.04f}, glm::vec3(0.011f), kEye);
  return m;
}

// Symmetric in x, as the leg is, so the same mesh fits both sides and only the bone's place is
// mirrored.
kit::MeshData WingMesh() {
  kit::MeshData m;
  FigureBlob(m, {0, -0.03f, -0.02f}, {0.025f, 0.08f, 0.12f}, kWingFeathers);
  return m;
}

kit::MeshData LegMesh() {
  kit::MeshData m;
  FigureBlob(m, {0, -0.01f, 0}, {0.045f, 0.05f, 0.05f}, kFeathers);
  FigurePiece(m, kit::Cylinder(0.011f, 0.12f, 6), FigureAt({0, -0.1f, 0}), kHorn);
  // Three toes spread forwards and a shorter one points back. The half-length shift applies before
  // the yaw, so each toe starts at the leg's axis and reaches outwards: a 0.06 toe is centred 0.03
  // out.
  for (float yaw : {-28.0f, 0.0f, 28.0f, 180.0f}) {
    const float length = yaw == 180.0f ? 0.03f : 0.06f;
    const glm::mat4 toe = FigureAt({0, -kShank + 0.005f, 0}) * glm::rotate(glm::mat4(1), glm::radians(yaw), {0, 1, 0}) *
                          FigureAt({0, 0, length / 2});
    FigurePiece(m, kit::Box({0.012f, 0.01f, length}), toe, kHorn);
  }
  return m;
}

Object& Bone(Object& parent, const char* name, glm::vec3 at, const char* mesh, kit::MeshData (*make)(),
             const std::shared_ptr<platform::Material>& material) {
  return FigureBone(parent, name, at, std::string("Race/Chicken/Meshes/") + mesh, make, material);
}

glm::quat Pitch(float degrees) { return platform::AngleAxis(degrees, {1, 0, 0}); }
glm::quat Roll(float degrees) { return platform::AngleAxis(degrees, {0, 0, 1}); }

// One loop of running: the legs swing against each other twice a loop's length apart, the body bobs at each
// footfall, the head nods and the wings open by `flap` degrees; `lean` tips the body forward.
std::shared_ptr<const platform::AnimationClip> Gait(const char* name, float length, float swing, float flap,
                                                    float lean) {
  auto clip = std::make_shared<platform::AnimationClip>(name, length, platform::AnimationClip::kLoop);
  const float half = length / 2, quarter = length / 4;
  for (float t : {0.0f, half, length}) {
    // The exact comparison holds because t is a copy of half itself. The poses at 0 and at length
    // are equal, so the loop closes without a jump.
    const float side = t == half ? -1.0f : 1.0f;
    clip->Rotation(kLegL, t, Pitch(swing * side)).Rotation(kLegR, t, Pitch(-swing * side));
    clip->Position(kBodyPath, t, kBody).Rotation(kBodyPath, t, Pitch(lean));
    // The head is a child of the body, so the opposite pitch cancels the lean and keeps it level.
    clip->Rotation(kHeadPath, t, Pitch(-lean));
    clip->Rotation(kWingL, t, Roll(-flap * 0.2f)).Rotation(kWingR, t, Roll(flap * 0.2f));
  }
  // Midway between the leg extremes the body is highest and the wings widest, twice a loop. The
  // legs need no keys here. With a lean of 14 the body pitches 18 and the head -2, a net nod of 16
  // degrees.
  for (float t : {quarter, half + quarter}) {
    clip->Position(kBodyPath, t, kBody + glm::vec3(0, 0.018f, 0)).Rotation(kBodyPath, t, Pitch(lean + 4));
    clip->Rotation(kHeadPath, t, Pitch(-lean + 12));
    // Opposite signs open both wings outwards, since the left one sits at -x.
    clip->Rotation(kWingL, t, Roll(-flap)).Rotation(kWingR, t, Roll(flap));
  }
  return clip;
}

}  // namespace

std::shared_ptr<const platform::AnimationClip> ChickenRunClip() {
  static const auto clip = Gait(Chicken::kRunClip, 0.36f, 32, 10, 0);
  return clip;
}

std::shared_ptr<const platform::AnimationClip> ChickenAngryClip() {
  // Against the run, a shorter loop with longer strides; the wings beat between 14 and 70 degrees
  // instead of 2 and 10.
  static const auto clip = Gait(Chicken::kAngryClip, 0.22f, 45, 70, 14);
  return clip;
}

std::shared_ptr<const platform::AnimatorController> ChickenController() {
  static const auto controller = [] {
    auto made = std::make_shared<platform::AnimatorController>();
    made->AddState(Chicken::kRunClip, ChickenRunClip());
    made->AddState(Chicken::kAngryClip, ChickenAngryClip());
    return made;
  }();
  return controller;
}

void BuildChickenFigure(Object& root) {
  platform::World& world = root.world();
  const auto material = FigureMaterial(world, "Materials/chicken");
  Object& model = world.CreateObject("Model", &root.transform());
  // Scaling the child leaves the root at unit scale, so a collider put on the root keeps its size
  // in metres. The soles lie at height 0, so they stay on the ground at any scale.
  model.transform().SetLocalScale(glm::vec3(kScale));
  Object& body = Bone(model, "Body", kBody, "body", BodyMesh, material);
  Bone(body, "Head", kHead, "head", HeadMesh, material);
  Bone(body, "Wing.L", {-kWing.x, kWing.y, kWing.z}, "wing", WingMesh, material);
  Bone(body, "Wing.R", kWing, "wing", WingMesh, material);
  Bone(body, "Leg.L", {-kLeg.x, kLeg.y, kLeg.z}, "leg", LegMesh, material);
  Bone(body, "Leg.R", kLeg, "leg", LegMesh, material);
  root.AddComponent<platform::Animator>().SetController(ChickenController());
}

}  // namespace talvyn::content::room_games
