#pragma once
// A scene's plants kept as compact records and re-made from the plant templates ("Plants/" + name) when
// the level starts, so a forest of thousands of trees costs no scene objects until it is played. The
// records are baked from the plants placed under the object, once a designer has laid them out.

#include <cstdint>
#include <vector>

#include "platform/scene/component.h"

namespace talvyn {

// One plant: which template, where, and where its first child stands (its ground shadow or trunk pivot).
struct PlantRecord {
  std::uint8_t plant_type = 0;  // index of the template's name in T4C::plants
  float posX = 0, posY = 0, posZ = 0;
  float rotX = 0, rotY = 0, rotZ = 0, rotW = 1;
  float scaleX = 1, scaleY = 1, scaleZ = 1;
  float under_posX = 0, under_posY = 0, under_posZ = 0;
  float under_rotX = 0, under_rotY = 0, under_rotZ = 0, under_rotW = 1;
  float under_scaleX = 1, under_scaleY = 1, under_scaleZ = 1;
};

class ScenePlants : public platform::Component {
 public:
  std::vector<PlantRecord> records;
  bool CreateData = false;
  bool DataCreated = false;
  bool treesCreated = false;

  // Makes one plant per record as a child of this object.
  void CreateTreesFromData();
  // Records every direct child as a plant.
  void CreateAData();
  void DeleteData();

  void Start() override;
  void Update() override;
};

}  // namespace talvyn
