/*
 * Plants trees and smaller plants by casting rays at the scene, either along the Navs of a road or
 * wherever a colour map asks for them. Both generators draw a random template and a random point,
 * test the point, call CreatePlant for an accepted one, and record accepted and refused places
 * alike in the list they return. PlantingTool holds the shared ray helpers and the switches that
 * start or clear a planting. SetOnGround and GroundNormal leave their hit in lastGroundHit, which
 * TurnShadowPivot reads, so one of them must have hit ground first.
 */
#include "world/plants/forest_placement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/layout_mode.h"
#include "world/traffic/kor_road.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kUp{0, 1, 0}, kDown{0, -1, 0};
constexpr float kPlantClearance = 0.02f;                     // m above the ground
constexpr float kSettleLift = 20, kSettleLength = 100;       // m: the ray that sets a plant on the ground
constexpr float kAlignLift = 5, kAlignLength = 15;           // m: the ray that finds the slope under it
constexpr float kProbeLift = 20, kProbeLength = 50;          // m: the ray that checks a place
constexpr float kSideRayLift = 2;                            // m: the sideways ray from the road
constexpr float kNearRoadShare = 0.7f;                       // of roadside plants, within half the free reach
constexpr float kMapDropHeight = 400, kMapDropLength = 500;  // m

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower on a negative char, which a non-ASCII letter can
  // give, is undefined.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The submesh that holds triangle `index` of the mesh's triangles taken in submesh order.
int SubmeshOf(const platform::Mesh& mesh, int index) {
  // Triangles of earlier submeshes are subtracted: with submeshes of 10 and 5 triangles, index 12
  // becomes 2 and falls in submesh 1.
  for (int submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
    const int count = static_cast<int>(mesh.triangles(submesh).size() / 3);
    if (index < count) return submesh;
    index -= count;
  }
  return 0;
}

}  // namespace

// `drawn` tells two empty results apart: no collider, or no renderer on the collider's own object,
// leaves it false, while a rendered object whose slot has no material sets it true and still
// returns an empty name.
std::string HitMaterialName(const platform::RaycastHit& hit, bool* drawn) {
  if (drawn) *drawn = false;
  platform::Collider* collider = hit.collider.get();
  if (!collider) return {};
  auto* renderer = collider->object().GetComponent<platform::MeshRenderer>();
  if (!renderer) return {};
  if (drawn) *drawn = true;
  const auto& materials = renderer->sharedMaterials();
  std::size_t slot = 0;
  // The triangle index picks the right submesh only if the collider numbers its triangles as the
  // rendered mesh does. Other colliders use the first material.
  if (dynamic_cast<platform::MeshCollider*>(collider) && hit.triangleIndex >= 0 && renderer->sharedMesh) {
    slot = static_cast<std::size_t>(SubmeshOf(*renderer->sharedMesh, hit.triangleIndex));
  }
  if (slot >= materials.size() || !materials[slot]) return {};
  return materials[slot]->name();
}

// --- The shared switches and finishing touches ---

void PlantingTool::Update() {
  if (plants::Playing(world())) return;
  // Acts on a change of the switch, not on its state, so a planting runs once rather than at every
  // update.
  if (Trees != last_trees_) {
    last_trees_ = Trees;
    if (Trees) {
      CreateTrees();
    } else {
      DeleteTrees();
    }
  }
  if (BrutalDeleteAllTrees) {
    // Cleared first, so setting the switch once makes one batch of deletions.
    BrutalDeleteAllTrees = false;
    for (int i = 0; i < kBrutalDeletions; ++i) DeleteTrees();
  }
}

void PlantingTool::DeleteTrees() {
  platform::Transform* root = plantsRoot.get();
  if (!root) return;
  // The plants are gathered before any is destroyed, so that destroying one cannot disturb the
  // walk over the children.
  std::vector<platform::Object*> plants;
  for (platform::Transform* child : root->children()) plants.push_back(&child->object());
  for (platform::Object* plant : plants) world().DestroyImmediate(*plant);
}

bool PlantingTool::GroundHit(glm::vec3 position, float lift, float length, platform::LayerMask mask,
                             platform::RaycastHit& hit) const {
  // The length counts from the raised start: a lift of 20 and a length of 100 search from 20 m
  // above the position to 80 m below it. Anything the mask admits overhead within the lift is hit
  // before the ground.
  return world().physics().Raycast(position + kUp * lift, kDown, hit, length, mask);
}

std::string PlantingTool::RandomTemplate(const std::vector<std::string>& examples) {
  if (examples.empty()) return {};
  return examples[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(examples.size())))];
}

void PlantingTool::SetOnGround(platform::Transform& plant, float raise, platform::LayerMask mask) {
  platform::RaycastHit hit;
  // Without a hit the plant stays where it is and lastGroundHit keeps its earlier value.
  if (!GroundHit(plant.position(), kSettleLift, kSettleLength, mask, hit)) return;
  lastGroundHit = hit;
  glm::vec3 p = plant.position();
  // Only the height changes: ground at 12 m and a raise of 0.5 put the plant at 12.52.
  p.y = hit.point.y + kPlantClearance + raise;
  plant.SetPosition(p);
}

glm::vec3 PlantingTool::GroundNormal(glm::vec3 position, platform::LayerMask mask) {
  platform::RaycastHit hit;
  if (!GroundHit(position, kSettleLift, kSettleLength, mask, hit)) return kUp;
  lastGroundHit = hit;
  return hit.normal;
}

glm::vec3 PlantingTool::GroundPosition(glm::vec3 place, platform::LayerMask mask) const {
  platform::RaycastHit hit;
  return GroundHit(place, kProbeLift, kProbeLength, mask, hit) ? hit.point : place;
}

void PlantingTool::TurnShadowPivot(platform::Transform& pivot) const {
  const glm::quat slope = platform::FromToRotation(kUp, lastGroundHit.normal);
  const float degrees = glm::degrees(glm::angle(slope));
  // Turning about the hit point swings the pivot's position along with its rotation, so it stays
  // in place relative to the slope. Level ground gives an angle of 0 and no meaningful axis, so it
  // is skipped.
  if (degrees > 0) pivot.RotateAround(lastGroundHit.point, glm::axis(slope), degrees);
}

// --- Along the road ---

const std::array<const char*, 35> ForestAroundRoad::exclusions{"fence",
                                                               "highway",
                                                               "asphalt",
                                                               "dirt",
                                                               "budka",
                                                               "alu",
                                                               "alu_black",
                                                               "nstolb",
                                                               "beton",
                                                               "concrete",
                                                               "house",
                                                               "house2",
                                                               "dom",
                                                               "road",
                                                               "bumper",
                                                               "garage",
                                                               "cafel",
                                                               "musorka",
                                                               "lada",
                                                               "limit",
                                                               "brick",
                                                               "service",
                                                               "pebble",
                                                               "plitka_1",
                                                               "most-uganskaya-ob",
                                                               "most-ob",
                                                               "most-ob-2",
                                                               "most-tura",
                                                               "asphalt_tumen",
                                                               "asphalt_tumen_2",
                                                               "asphalt_tumen_3",
                                                               "asphalt_tumen_4",
                                                               "asphalt_zebra",
                                                               "overpass",
                                                               "border"};

std::vector<PlantPlace> ForestAroundRoad::CreateTrees() {
  std::vector<PlantPlace> places;
  if (platform::Object* root = world().Find("ScenePlants")) plantsRoot = root->transform();
  auto* road = world().Find<KorRoad>("Road1");
  if (!road || road->Navs.empty()) return places;
  const int navs = static_cast<int>(road->Navs.size());
  // Integer shares, used for each side of each segment: a TreeCount of 900 over 30 Navs gives 30 a
  // side, so 29 segments make 1740 attempts. A count below the number of Navs gives 0.
  const int roadside = TreeCount / navs, firs = RandomFirs / navs, trees = RandomTrees / navs;
  platform::log::Info("CreateTrees. treesPerNav = {}", roadside);
  for (int i = 0; i + 1 < navs; ++i) {
    const platform::Transform* nav = road->Navs[static_cast<std::size_t>(i)].get();
    const platform::Transform* next = road->Navs[static_cast<std::size_t>(i + 1)].get();
    if (!nav || !next) continue;
    const float segment = glm::distance(nav->position(), next->position());
    auto plant = [&](const std::vector<std::string>& examples, const PlantPlace& place) {
      const std::string example = RandomTemplate(examples);
      // A refused place is recorded but not tried again, so fewer plants than attempts can appear.
      if (place.accepted) CreatePlant(example, place.position);
      places.push_back(place);
    };
    for (float side : {-1.f, 1.f}) {
      for (int k = 0; k < roadside; ++k) plant(TreeExamples, RoadsidePlace(*nav, segment, side));
    }
    for (float side : {-1.f, 1.f}) {
      for (int k = 0; k < firs; ++k) plant(FirExamples, ScatteredPlace(*nav, segment, side));
    }
    for (float side : {-1.f, 1.f}) {
      for (int k = 0; k < trees; ++k) plant(TreeExamples, ScatteredPlace(*nav, segment, side));
    }
  }
  return places;
}

// Near the road, mostly in the nearer half of the open ground beside it, and never past what stands there.
PlantPlace ForestAroundRoad::RoadsidePlace(const platform::Transform& nav, float segment, float side) {
  platform::Random& random = world().random();
  const float d = random.Range(0.f, segment);
  glm::vec3 sideways = nav.right() * side;
  // Flattened so that the ray runs level beside a sloping road. A zero vector is left alone
  // because normalizing it would divide by zero.
  sideways.y = 0;
  sideways = glm::length(sideways) > 0 ? glm::normalize(sideways) : sideways;
  platform::RaycastHit hit;
  const glm::vec3 from = nav.position() + nav.forward() * d + kUp * kSideRayLift;
  const float reach = world().physics().Raycast(from, sideways, hit, SideMaxDistance) ? hit.distance : SideMaxDistance;
  // With 10 m free, 70% of the draws fall within 5 m and the rest spread over all 10, which puts
  // half of those near as well: about 85% land in the nearer half.
  const float lateral = random.Value() < kNearRoadShare ? random.Range(0.f, reach / 2) : random.Range(0.f, reach);
  const glm::vec3 place = nav.TransformPoint({lateral * side, 0, d});
  return {place, PlaceIsValid(place)};
}

// Spreads evenly over the full SideMaxDistance without a sideways ray, so a plant can land behind
// a fence or house; only the surface found at the place decides.
PlantPlace ForestAroundRoad::ScatteredPlace(const platform::Transform& nav, float segment, float side) {
  platform::Random& random = world().random();
  const float d = random.Range(0.f, segment);
  const float lateral = random.Range(0.f, SideMaxDistance);
  const glm::vec3 place = nav.TransformPoint({lateral * side, 0, d});
  return {place, PlaceIsValid(place)};
}

// The ray starts 20 m up on the default layers, so a roof or bridge over the place is judged
// rather than the ground beneath. The hit only answers yes or no: its height is not copied into
// the place.
bool ForestAroundRoad::PlaceIsValid(glm::vec3 place) const {
  platform::RaycastHit hit;
  if (!GroundHit(place, kProbeLift, kProbeLength, platform::kDefaultRaycastLayers, hit)) return false;
  bool drawn = false;
  const std::string name = Lower(HitMaterialName(hit, &drawn));
  if (!drawn) return false;
  // Words match anywhere in the lowered name, so they must be lower case, and `road` would also
  // refuse `roadside_grass`. A rendered surface with an empty name matches no word and is
  // accepted.
  return std::none_of(exclusions.begin(), exclusions.end(),
                      [&](const char* word) { return name.find(word) != std::string::npos; });
}

void ForestAroundRoad::DeleteTrees() {
  platform::log::Info("DeleteTrees");
  PlantingTool::DeleteTrees();
}

void ForestAroundRoad::Randomize(platform::Transform& plant) {
  platform::Random& random = world().random();
  plant.Rotate(platform::AngleAxis(random.Range(0.f, 360.f), kUp), platform::Space::kWorld);
  // Multiplies the present scale, so a second call compounds the first.
  plant.SetLocalScale(plant.localScale() * random.Range(0.8f, 1.2f));
}

void ForestAroundRoad::AlignToGround(platform::Transform& plant) {
  platform::RaycastHit hit;
  if (!GroundHit(plant.position(), kAlignLift, kAlignLength, platform::kDefaultRaycastLayers, hit)) return;
  // The tilt is applied on top of the present rotation, so the plant leans with the slope without
  // losing the random turn it already has.
  plant.SetRotation(platform::FromToRotation(plant.up(), hit.normal) * plant.rotation());
}

// --- After the colour map ---

bool MapForestGenerator::Shows(platform::Color texel, Kind kind) const {
  auto matches = [&](const platform::Color& c) {
    return std::abs(texel.r - c.r) < kColourTolerance && std::abs(texel.g - c.g) < kColourTolerance &&
           std::abs(texel.b - c.b) < kColourTolerance;
  };
  // The order must follow Kind, whose value is the index; the same holds for the totals, examples
  // and spacings below.
  const std::array<const platform::Color*, kKinds> colours{&FirMapColor, &TreeMapColor, &BushMapColor, &GrassMapColor,
                                                           &SunFlowerMapColor};
  if (matches(*colours[kind])) return true;
  // One mixed colour counts for both kinds, so such a texel can plant a tree and a bush.
  return (kind == kTree || kind == kBush) && matches(TreePlusBushMapColor);
}

void MapForestGenerator::CountTexels() {
  // Reset so that a second planting does not add to the counts of the first.
  texels = {};
  for (int x = 0; x < map_tex->width(); ++x) {
    for (int y = 0; y < map_tex->height(); ++y) {
      const platform::Color texel = map_tex->GetPixel(x, y);
      for (int kind = 0; kind < kKinds; ++kind) texels[kind] += Shows(texel, static_cast<Kind>(kind)) ? 1 : 0;
    }
  }
  const std::array<int, kKinds> totals{TotalFirCount, TotalTreeCount, TotalBushCount, TotalGrassCount,
                                       TotalSunFlowerCount};
  for (int kind = 0; kind < kKinds; ++kind) {
    // No texel of a kind: infinite, or undefined when none is wanted either; both plant nothing.
    density[kind] = static_cast<float>(totals[kind]) / static_cast<float>(texels[kind]);
  }
}

// The whole part of a density above 1; below, one plant by chance.
int MapForestGenerator::PlantsOnTexel(Kind kind) {
  const float d = density[kind];
  // Also keeps infinity away from the cast below, where converting it to int would be undefined.
  if (!std::isfinite(d)) return 0;
  // 500 plants over 200 matching texels make 2.5, which plants 2 on each; 50 over 200 make 0.25,
  // which plants one on about every fourth.
  if (d > 1) return static_cast<int>(d);
  return world().random().Value() < d ? 1 : 0;
}

std::vector<PlantPlace> MapForestGenerator::CreateTrees() {
  std::vector<PlantPlace> places;
  const platform::Transform* zero = transform().Find("Zero");
  const platform::Transform* max = transform().Find("Max");
  if (platform::Object* root = world().Find("ScenePlants")) plantsRoot = root->transform();
  // PlacePlant's ray uses this mask, so it must be set before any placing.
  ground_mask_ = platform::LayerBit(kGroundLayer);
  if (!zero || !max || !map_tex || map_tex->width() == 0 || map_tex->height() == 0) return places;
  CountTexels();
  const MapArea area{zero->position(), max->position() - zero->position(), map_tex->width(), map_tex->height()};
  const std::array<const std::vector<std::string>*, kKinds> examples{&FirExamples, &TreeExamples, &BushExamples,
                                                                     &GrassExamples, &SunFlowerExamples};
  for (int x = 0; x < area.width; ++x) {
    for (int y = 0; y < area.height; ++y) {
      const platform::Color texel = map_tex->GetPixel(x, y);
      for (int k = 0; k < kKinds; ++k) {
        const Kind kind = static_cast<Kind>(k);
        if (!Shows(texel, kind)) continue;
        for (int n = PlantsOnTexel(kind); n > 0; --n) {
          const std::string example = RandomTemplate(*examples[k]);
          const PlantPlace place = PlacePlant(kind, x, y, area);
          if (place.accepted) CreatePlant(example, place.position);
          places.push_back(place);
        }
      }
    }
  }
  return places;
}

// A random point of the texel's patch of ground, dropped onto grass; too near a plant of the kind is refused.
PlantPlace MapForestGenerator::PlacePlant(Kind kind, int x, int y, const MapArea& area) {
  const glm::vec2 texel_size{area.size.x / static_cast<float>(area.width),
                             area.size.z / static_cast<float>(area.height)};
  const glm::vec2 centre{area.zero.x + (static_cast<float>(x) - 0.5f) * texel_size.x,
                         area.zero.z + (static_cast<float>(y) - 0.5f) * texel_size.y};
  platform::Random& random = world().random();
  const glm::vec3 drop{centre.x + random.Range(-0.5f, 0.5f) * texel_size.x, kMapDropHeight,
                       centre.y + random.Range(-0.5f, 0.5f) * texel_size.y};
  glm::vec3 place{};
  platform::RaycastHit hit;
  // The ray falls from a fixed world height of 400 m to -100 m and meets the ground layer alone,
  // so objects on other layers do not stop it.
  if (world().physics().Raycast(drop, kDown, hit, kMapDropLength, ground_mask_) &&
      Lower(HitMaterialName(hit)).find("grass") != std::string::npos) {
    place = hit.point;
  }
  const std::array<float, kKinds> spacing{MinFirDistance, MinTreeDistance, MinBushDistance, MinGrassDistance,
                                          MinSunFlowerDistance};
  // The kind chooses only the spacing: the distance is taken to every recorded position, and those
  // carry no kind. With a spacing of 3, a neighbour at 2.9 m refuses the place and one at 3 m does
  // not. Each placing scans the whole list, so the cost grows with the plants recorded.
  const bool crowded = std::any_of(CreatedTreesPos.begin(), CreatedTreesPos.end(),
                                   [&](glm::vec3 p) { return glm::distance(p, place) < spacing[kind]; });
  return {place, !crowded};
}

void MapForestGenerator::DeleteTrees() {
  PlantingTool::DeleteTrees();
  // Old positions would otherwise keep refusing places beside plants that are gone.
  CreatedTreesPos.clear();
}

void MapForestGenerator::Randomize(platform::Transform& plant, float factor, bool large_spread) {
  platform::Random& random = world().random();
  plant.Rotate(platform::AngleAxis(random.Range(0.f, 360.f), kUp), platform::Space::kWorld);
  const float size = large_spread ? random.Range(0.75f, 1.4f) : random.Range(0.95f, 1.05f);
  // Replaces the scale instead of multiplying it, so repeated calls do not compound: a factor of 2
  // with the large spread gives 1.5 to 2.8.
  plant.SetLocalScale(glm::vec3(size * factor));
}

void MapForestGenerator::AlignToGround(platform::Transform& plant) {
  platform::RaycastHit hit;
  if (!GroundHit(plant.position(), kAlignLift, kAlignLength, platform::LayerBit(kGroundLayer), hit)) return;
  // The rotation comes from the normal alone, so a turn given earlier is lost, unlike in the
  // roadside version.
  plant.SetRotation(platform::LookRotation(hit.normal));
}

}  // namespace talvyn
