#pragma once
// One map tile that exists only while the camera is near: made from its template ("Road/" + name) within
// `VisibleRange` of the camera, by |dx| + |dy| + |dz|, and destroyed at once beyond it.

#include <string>

#include "platform/scene/component.h"

namespace talvyn {

class TerrainSquare : public platform::Component {
 public:
  std::string tileTemplate;  // name under "Road/"
  float VisibleRange = 400;  // m
  bool GenerateNow = false;  // layout switches: make or drop the tile once
  bool DestroyNow = false;
  float radius = 0;  // m, last distance to the camera
  platform::Transform* cam_transform = nullptr;
  platform::Transform* my_transform = nullptr;
  bool hasTerrain = false;
  platform::Object* terrain = nullptr;

  void CreateTerrain();
  void DestroyTerrain();

  void Awake() override;
  void Update() override;
};

}  // namespace talvyn
