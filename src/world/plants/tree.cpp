/*
 * Turns leaf cards toward the camera and sways trees, at rates that fall with the detail called
 * for. In Tree, the sway step drives the card updates, a slower periodic check picks both rates
 * from the camera distance, and a ranking of the cards by distance to a light point sets how far
 * each one fans out. Script_StaticTree has no sway and takes its pace from the mesh level in view.
 * Both pause these updates while out of view, and a card coming into view calls its owner so that
 * it need not wait for the next check.
 */
#include "world/plants/tree.h"

#include <algorithm>
#include <cmath>

#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/lod_group.h"
#include "platform/render/property_id.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/camera_facing.h"
#include "world/plants/plant_distances.h"

namespace talvyn {

namespace {

constexpr float kLodCheckPeriod = 3;          // s
constexpr float kRefreshPause = 1;            // s a card's coming into view is not heard again
constexpr float kNearSortSqrDistance = 5000;  // m²
constexpr float kVirtualLightDistance = 100;  // m behind the tree, against the sun
constexpr int kBareLeavesPeriod = 10;         // sway updates per leaf update of a far tree without cards

}  // namespace

namespace plants {

// Later levels overwrite earlier ones, so with renderers visible in levels 0 and 1 the result is
// 1.
GroupView ViewOf(const platform::LodGroup* group) {
  GroupView view;
  if (!group) return view;
  const auto& levels = group->levels();
  for (std::size_t level = 0; level < levels.size(); ++level) {
    for (const auto& handle : levels[level].renderers) {
      const platform::MeshRenderer* renderer = handle.get();
      if (renderer && renderer->isVisible()) {
        view.visible = true;
        view.highestLevel = static_cast<int>(level);
      }
    }
  }
  return view;
}

// One random colour is drawn per call and shared by all the cards, so a tree has a single tint. It
// is set on each renderer's own properties.
void PaintBranches(std::span<TreeBranch* const> branches, const std::vector<platform::Color>& colours,
                   platform::World& world) {
  if (colours.empty()) return;
  const platform::Color colour =
      colours[static_cast<std::size_t>(world.random().Range(0, static_cast<int>(colours.size())))];
  static const int kColor = platform::PropertyToId("_Color");
  for (TreeBranch* branch : branches) {
    if (auto* renderer = branch->GetComponent<platform::MeshRenderer>()) renderer->properties().Set(kColor, colour);
  }
}

}  // namespace plants

void TreeBranch::UpdateSqrDistanceToLight(glm::vec3 light_position) {
  sqr_distance_to_light = plants::SquaredDistance(startPos, light_position);
}

// Wakes a tree between two periodic checks. Many cards can come into view at once; the visible
// flag and the one-second pause let the first of them do the work for all.
void TreeBranch::OnBecameVisible() {
  if (staticTree) {
    if (staticTree->isVisible || staticTree->refreshTimer > 0) return;
    staticTree->refreshTimer = kRefreshPause;
    staticTree->isVisible = true;
    staticTree->UpdateLeaves();
  } else if (tree) {
    tree->BranchBecameVisible();
  }
}

void Tree::Start() {
  tr = &transform();
  cam_tr = plants::MainCameraTransform(world());
  branches_count = static_cast<int>(branches.size());
  if (platform::Object* sun = world().Find("Sunlight")) light_transform = &sun->transform();

  platform::Random& random = world().random();
  rotationIntensity = random.Range(1.0f, 3.0f) * windMultiplier;
  // Used as radians per second: at a wind multiplier of 1 a full sway takes about 6 to 13 s.
  rotationFrequency = random.Range(0.5f, 1.0f) * windMultiplier;
  lodGroup = GetComponent<platform::LodGroup>();
  updateLeavesFrequency = 2;
  // Ranks start as 0 to n-1, each used once, so rank divided by count stays below 1.
  for (int i = 0; i < branches_count; ++i) branches[static_cast<std::size_t>(i)]->pos_from_light = i;

  // The order matters: the detail level and the sideways vector must be ready before
  // UpdateTreeRotation may turn the cards, the light point before the cards' distances to it, and
  // those distances before the sort.
  UpdateCamPerPendicular();
  SetUpLeaves();
  UpdateLOD();
  UpdateVirtualLight();
  for (TreeBranch* branch : branches) {
    branch->tr = &branch->transform();
    branch->startPos = branch->tr->position();
    branch->UpdateSqrDistanceToLight(virtualLightPos);
  }
  UpdateTreeRotation();
  NearCameraSort();
}

void Tree::SetUpLeaves() {
  platform::Random& random = world().random();
  for (TreeBranch* branch : branches) {
    branch->rotationSpeed = random.Range(0.2f, 3.0f) * windMultiplier;
    branch->rotationRandomizer = static_cast<float>(random.Range(-30, 30));
    branch->rotationFrequency = random.Range(1.0f, 3.0f) * windMultiplier;
    branch->tree = this;
  }
  if (hasCustomColor) plants::PaintBranches(branches, customColors, world());
}

void Tree::Update() {
  const float dt = world().time().deltaTime;
  if (!cam_tr) cam_tr = plants::MainCameraTransform(world());
  if (refreshTimer > 0) refreshTimer -= dt;
  if (isVisible) {
    // Sway time stands still while the tree is hidden, so it resumes where it stopped instead of
    // jumping.
    time += dt;
    updateTreeRotationTimer -= dt;
    if (updateTreeRotationTimer <= 0) {
      updateTreeRotationTimer = updateTreeRotationFrequency;
      UpdateTreeRotation();
    }
  }
  checkLODTimer -= dt;
  if (checkLODTimer <= 0) {
    checkLODTimer = kLodCheckPeriod;
    UpdateLOD();
  }
  UpdateCamPerPendicular();
  LightSortStep();
  NearCameraSort();
}

void Tree::UpdateLOD() {
  isVisible = plants::ViewOf(lodGroup).visible;
  cam_sqr_distance = plants::SquaredDistance(transform().position(), CameraPosition());
  const plants::TreeDetail detail = plants::TreeDetailAt(cam_sqr_distance);
  currentLod = detail.lod;
  updateLeavesFrequency = detail.leavesFrequency;
  updateTreeRotationFrequency = detail.rotationFrequency;
}

void Tree::UpdateTreeRotation() {
  currentTreeRotation = rotationIntensity * std::sin(time * rotationFrequency);
  for (platform::Transform* part : {trunk, leaves}) {
    if (!part) continue;
    // The part's own heading is kept; the sway tilts it by the same angle about x and z.
    const float own_y = part->localEulerAngles().y;
    part->SetLocalEulerAngles({currentTreeRotation, own_y, currentTreeRotation});
  }
  updateLeavesCounter -= 1;
  if (updateLeavesCounter <= 0) {
    // Counted in sway updates, so the two rates multiply: at level 4, 3 updates of 0.6 s refresh
    // the cards about every 1.8 s, or every 6 s with leaves disabled. A frequency of 0 or 1
    // refreshes them at each sway.
    updateLeavesCounter = !enableLeaves && currentLod >= 2 ? kBareLeavesPeriod : updateLeavesFrequency;
    UpdateLeaves();
  }
}

void Tree::UpdateLeaves() {
  if (branches.empty() || !cam_tr) return;
  const glm::vec3 camera = cam_tr->position();
  glm::quat common{1, 0, 0, 0};
  if (currentLod > 0 || !enableLeaves) {
    branches.front()->transform().LookAt(camera);
    common = branches.front()->transform().rotation();
  }
  for (TreeBranch* branch : branches) {
    platform::Transform& card = branch->transform();
    if (!enableLeaves) {
      // With leaves disabled the cards are not fanned: the first is aimed at the camera and the
      // rest copy its rotation.
      card.SetRotation(common);
      continue;
    }
    // The target is shifted sideways from the camera in proportion to the card's angle. The shift
    // scales with the camera distance, so the fan looks alike near and far: with kangle times
    // angle at 0.5 and the camera level with the tree, a card aims about 27° aside.
    card.LookAt(camera - kangle * branch->angle * camPerPendicular);
    if (currentLod <= 1) {
      branch->rotation = branch->rotationSpeed * std::sin(time * branch->rotationFrequency);
      // The flutter has to follow LookAt, which sets the rotation anew. Levels 2 and up go without
      // it.
      card.Rotate(platform::Euler(0, 0, branch->rotation));
    }
  }
}

void Tree::BranchBecameVisible() {
  if (isVisible || refreshTimer > 0) return;
  refreshTimer = kRefreshPause;
  UpdateLOD();
  UpdateLeaves();
}

// The point lies 100 m from the tree, against the sun's direction, so low ranks go to the sunward
// cards. Without a sun the light falls straight down and the point is overhead.
void Tree::UpdateVirtualLight() {
  const glm::vec3 sun_forward = light_transform ? light_transform->forward() : glm::vec3(0, -1, 0);
  virtualLightPos = transform().position() - sun_forward * kVirtualLightDistance;
}

void Tree::UpdateCamPerPendicular() {
  if (!cam_tr) return;
  camPerPendicular = platform::Euler(0, -90, 0) * (transform().position() - cam_tr->position());
}

// Spreads the ranking over frames by comparing one pair per call. A full round takes n² calls, 400
// for 20 cards, after which the light point is renewed in case the sun has turned.
void Tree::LightSortStep() {
  if (branches_count == 0) return;
  const int last = branches_count - 1;
  if (++br_to_compare > last) {
    br_to_compare = 0;
    if (++br_to_sort > last) {
      br_to_sort = 0;
      UpdateVirtualLight();
    }
  }
  TreeBranch& a = *branches[static_cast<std::size_t>(br_to_sort)];
  TreeBranch& b = *branches[static_cast<std::size_t>(br_to_compare)];
  plants::CompareAndTrade(a, b);
  a.UpdateSqrDistanceToLight(virtualLightPos);
  const float target = static_cast<float>(a.pos_from_light) / static_cast<float>(branches_count);
  // Eases toward the rank's share, so a traded rank does not make the card jump. The clamp keeps a
  // frame longer than a second from overshooting.
  a.angle += (target - a.angle) * std::clamp(world().time().deltaTime, 0.0f, 1.0f);
}

// Within about 71 m the cards are ranked in full on every call and take their angles at once,
// without easing. The sort gets a copy of the pointers, so the order of `branches` is untouched.
void Tree::NearCameraSort() {
  if (branches_count == 0 || !cam_tr) return;
  if (plants::SquaredDistance(transform().position(), cam_tr->position()) >= kNearSortSqrDistance) return;
  std::vector<plants::BranchRank*> ranks(branches.begin(), branches.end());
  plants::SortRanks(ranks);
  for (TreeBranch* branch : branches) {
    branch->angle = static_cast<float>(branch->pos_from_light) / static_cast<float>(branches_count);
  }
}

// Without a camera the tree's own position is returned; the distance is then 0 and the nearest
// detail applies.
glm::vec3 Tree::CameraPosition() const { return cam_tr ? cam_tr->position() : transform().position(); }

void Script_StaticTree::Awake() {
  branches = object().GetComponentsInChildren<TreeBranch>(true);
  lodGroup = GetComponent<platform::LodGroup>();
  if (hasCustomColor) plants::PaintBranches(branches, customColors, world());
  for (TreeBranch* branch : branches) {
    branch->isStatic = true;
    branch->staticTree = this;
  }
  UpdateLOD();
}

void Script_StaticTree::Update() {
  const float dt = world().time().deltaTime;
  if (isVisible) {
    updateLeavesTimer -= dt;
    if (updateLeavesTimer <= 0) {
      UpdateLeaves();
      updateLeavesTimer = updateLeavesFrequency;
    }
  }
  if (refreshTimer > 0) refreshTimer -= dt;
  checkLODTimer -= dt;
  if (checkLODTimer <= 0) {
    checkLODTimer = kLodCheckPeriod;
    UpdateLOD();
  }
}

void Script_StaticTree::UpdateLOD() {
  const plants::GroupView view = plants::ViewOf(lodGroup);
  isVisible = view.visible;
  currentLod = view.highestLevel;
  constexpr float kLeavesPeriods[] = {0.05f, 0.1f, 0.5f};  // s, for levels 0, 1 and 2
  // With no level in view, or one past 2, the last period stays in force.
  if (currentLod >= 0 && currentLod < 3) updateLeavesFrequency = kLeavesPeriods[currentLod];
}

// One LookAt serves the whole tree: the other cards copy the first one's rotation and stay
// parallel to it.
void Script_StaticTree::UpdateLeaves() {
  platform::Transform* camera = plants::MainCameraTransform(world());
  if (branches.empty() || !camera) return;
  branches.front()->transform().LookAt(camera->position());
  const glm::quat common = branches.front()->transform().rotation();
  for (TreeBranch* branch : branches) branch->transform().SetRotation(common);
}

}  // namespace talvyn
