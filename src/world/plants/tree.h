#pragma once
// A tree that sways in the wind and fans its leaf cards: near the camera it works often, far away seldom,
// and while nobody sees it its leaves rest. Each card faces the camera, turned aside by its rank among the
// cards by distance to a virtual light behind the tree, so the crown shows depth from every side.

#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "world/plants/branch_sort.h"

namespace platform {
class LodGroup;
}

namespace talvyn {

class Tree;
class Script_StaticTree;

// One leaf card (or cluster) of a tree, on the object of its renderer.
class TreeBranch : public platform::Component, public platform::VisibilityListener, public plants::BranchRank {
 public:
  Tree* tree = nullptr;
  Script_StaticTree* staticTree = nullptr;
  float rotation = 0;           // degrees of flutter about the card's own axis
  float rotationSpeed = 0;      // degrees, the flutter's size
  float rotationFrequency = 0;  // rad/s
  float rotationRandomizer = 0;
  bool isStatic = false;
  float angle = 0;  // 0..1: how far the card turns aside
  platform::Transform* tr = nullptr;
  glm::vec3 startPos{0};

  float GetRotation() const { return rotation; }
  void SetRotation(float value) { rotation = value; }
  float GetRotationSpeed() const { return rotationSpeed; }
  void SetRotationSpeed(float value) { rotationSpeed = value; }
  float GetRotationFrequency() const { return rotationFrequency; }
  void SetRotationFrequency(float value) { rotationFrequency = value; }
  float GetRotationRandomizer() const { return rotationRandomizer; }
  void SetRotationRandomizer(float value) { rotationRandomizer = value; }
  void UpdateSqrDistanceToLight(glm::vec3 light_position);

  void OnBecameVisible() override;
};

class Tree : public platform::Component {
 public:
  bool enableLeaves = false;
  float windMultiplier = 1;
  bool hasCustomColor = false;
  std::vector<platform::Color> customColors;
  std::vector<TreeBranch*> branches;         // from the template
  float rotationIntensity = 0;               // degrees
  float rotationFrequency = 0;               // rad/s
  float currentTreeRotation = 0;             // degrees
  float updateTreeRotationFrequency = 0.1f;  // s
  float updateTreeRotationTimer = 0;         // s
  int updateLeavesCounter = 0;
  int updateLeavesFrequency = 0;
  float checkLODTimer = 0;  // s
  float refreshTimer = 0;   // s
  int currentLod = 0;
  float time = 0;  // s of visible life: the sway's clock
  platform::LodGroup* lodGroup = nullptr;
  bool isVisible = false;
  platform::Transform* trunk = nullptr;   // from the template
  platform::Transform* leaves = nullptr;  // from the template
  platform::Transform* light_transform = nullptr;
  int br_to_sort = 0;
  int br_to_compare = 0;
  int branches_count = 0;
  glm::vec3 virtualLightPos{0};
  platform::Transform* tr = nullptr;
  platform::Transform* cam_tr = nullptr;
  glm::vec3 camPerPendicular{0};
  float kangle = 1;
  float cam_sqr_distance = 0;  // m²

  void Start() override;
  void Update() override;

  void UpdateLOD();
  void UpdateTreeRotation();
  void UpdateLeaves();
  // Called by a card whose renderer came into view.
  void BranchBecameVisible();

 private:
  void SetUpLeaves();
  void UpdateVirtualLight();
  void UpdateCamPerPendicular();
  void LightSortStep();
  void NearCameraSort();
  glm::vec3 CameraPosition() const;
};

// A tree without sway whose cards all turn with the first one towards the camera, at a rate set by its
// detail level.
class Script_StaticTree : public platform::Component {
 public:
  bool hasCustomColor = false;
  std::vector<platform::Color> customColors;
  std::vector<TreeBranch*> branches;
  float checkLODTimer = 0;  // s
  int currentLod = 0;
  platform::LodGroup* lodGroup = nullptr;
  float refreshTimer = 0;           // s
  float updateLeavesTimer = 0;      // s
  float updateLeavesFrequency = 0;  // s
  bool isVisible = false;

  void Awake() override;
  void Update() override;

  void UpdateLOD();
  void UpdateLeaves();
};

namespace plants {
// The visible state of a detail-level group: whether any level draws, and the highest level that does (-1: none).
struct GroupView {
  bool visible = false;
  int highestLevel = -1;
};
GroupView ViewOf(const platform::LodGroup* group);
// One random colour of the list set on every card's renderer as its own (kept in instanced drawing).
void PaintBranches(std::span<TreeBranch* const> branches, const std::vector<platform::Color>& colours,
                   platform::World& world);
}  // namespace plants

}  // namespace talvyn
