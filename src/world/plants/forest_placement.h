#pragma once
// Layout tools that plant a level's forest while a designer builds it (never in play): one strews trees and
// firs along the road "Road1", the other firs, trees, bushes, grass and sunflowers after a colour map of the
// terrain. They answer to their `Trees` switch (on plants, off clears "ScenePlants") and to
// `BrutalDeleteAllTrees`. Each planting run picks and checks its places; making the plant objects there is
// left to whatever tool builds on them, so a run by itself leaves the scene as it was.

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/physics/layers.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Texture;
class Transform;
}  // namespace platform

namespace talvyn {

// A place a planting run considered.
struct PlantPlace {
  glm::vec3 position{};
  bool accepted = false;
};

// The name of the material drawn where a ray hit: that of the hit triangle's part of a mesh, otherwise the
// renderer's first; empty when the object draws nothing. `drawn` says whether it has a renderer at all.
std::string HitMaterialName(const platform::RaycastHit& hit, bool* drawn = nullptr);

// What both tools share: their switches, the plants' root and the finishing touches a made plant gets.
class PlantingTool : public platform::Component {
 public:
  static constexpr int kBrutalDeletions = 100;

  bool Trees = false;
  bool BrutalDeleteAllTrees = false;

  void Update() override;

  // Ground below `position`: a ray from `lift` above, at most `length` long, on `mask`.
  bool GroundHit(glm::vec3 position, float lift, float length, platform::LayerMask mask,
                 platform::RaycastHit& hit) const;
  // The finishing touches: a random template of a list; the plant set on the ground (its height 0.02 m over it,
  // plus `raise`); the ground's normal below it; the ground position below a place (the place itself where
  // there is none); and the shadow pivot turned about the last ground hit to follow the slope.
  std::string RandomTemplate(const std::vector<std::string>& examples);
  void SetOnGround(platform::Transform& plant, float raise, platform::LayerMask mask);
  glm::vec3 GroundNormal(glm::vec3 position, platform::LayerMask mask);
  glm::vec3 GroundPosition(glm::vec3 place, platform::LayerMask mask) const;
  void TurnShadowPivot(platform::Transform& pivot) const;

 protected:
  virtual std::vector<PlantPlace> CreateTrees() = 0;
  virtual void DeleteTrees();
  // Makes one plant from `example` at `place`. The game's layout leaves it empty: a tool that makes the
  // plants gives it a body.
  virtual void CreatePlant(const std::string& example, glm::vec3 place) {
    (void)example;
    (void)place;
  }

  platform::Handle<platform::Transform> plantsRoot;
  platform::RaycastHit lastGroundHit;

 private:
  bool last_trees_ = false;
};

class ForestAroundRoad : public PlantingTool {
 public:
  std::vector<std::string> FirExamples, TreeExamples, GrassExamples;
  float SideMaxDistance = 30;           // m from the road
  float grassSideMaxDistance = 10;      // m
  int TreeCount = 0;                    // roadside trees along the whole road
  int RandomTrees = 0, RandomFirs = 0;  // scattered along the whole road
  // Surfaces no plant stands on: roads, buildings, fences, bridges. Matched in the material's lower-case name.
  static const std::array<const char*, 35> exclusions;

  std::vector<PlantPlace> CreateTrees() override;
  void DeleteTrees() override;
  // Whether a plant may stand at `place`: a ray from above finds a drawn surface that is none of the above.
  bool PlaceIsValid(glm::vec3 place) const;
  // A plant's random turn about the vertical and a random size of 0.8 to 1.2.
  void Randomize(platform::Transform& plant);
  // Turns the plant's up along the ground below it.
  void AlignToGround(platform::Transform& plant);

 private:
  PlantPlace RoadsidePlace(const platform::Transform& nav, float segment, float side);
  PlantPlace ScatteredPlace(const platform::Transform& nav, float segment, float side);
};

class MapForestGenerator : public PlantingTool {
 public:
  enum Kind { kFir, kTree, kBush, kGrass, kSunFlower, kKinds };
  static constexpr float kColourTolerance = 0.02f;
  static constexpr int kGroundLayer = 10;

  int TotalTreeCount = 0, TotalFirCount = 0, TotalBushCount = 0, TotalGrassCount = 0, TotalSunFlowerCount = 0;
  std::vector<std::string> FirExamples, TreeExamples, BushExamples, GrassExamples, SunFlowerExamples;
  platform::Color FirMapColor{}, TreeMapColor{}, BushMapColor{}, GrassMapColor{}, TreePlusBushMapColor{},
      SunFlowerMapColor{};
  float MinTreeDistance = 2, MinFirDistance = 3, MinBushDistance = 1, MinGrassDistance = 1,
        MinSunFlowerDistance = 0.5f;  // m between plants of a kind
  std::shared_ptr<platform::Texture> map_tex;
  std::vector<glm::vec3> CreatedTreesPos;

  std::vector<PlantPlace> CreateTrees() override;
  void DeleteTrees() override;
  void AddCreatedTreeToPosArray(glm::vec3 position) { CreatedTreesPos.push_back(position); }
  // A random turn about the vertical and a uniform size of `factor` times 0.95..1.05, or 0.75..1.4 when
  // `large_spread`.
  void Randomize(platform::Transform& plant, float factor, bool large_spread);
  // Makes the plant look along the ground's normal below it.
  void AlignToGround(platform::Transform& plant);

  // Plants wanted per texel of a kind, from the counts of the first pass.
  std::array<float, kKinds> density{};
  std::array<int, kKinds> texels{};

 private:
  struct MapArea {
    glm::vec3 zero{}, size{};  // world corner and extent along x and z
    int width = 0, height = 0;
  };
  bool Shows(platform::Color texel, Kind kind) const;
  void CountTexels();
  int PlantsOnTexel(Kind kind);
  PlantPlace PlacePlant(Kind kind, int x, int y, const MapArea& area);

  platform::LayerMask ground_mask_ = 0;
};

}  // namespace talvyn
