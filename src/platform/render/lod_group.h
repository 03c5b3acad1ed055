#pragma once
// Detail levels of one thing: level 0 the finest, each with its renderers and the share of the camera's view
// height below which the next level takes over. Each camera draws the one level that fits how large the
// thing looks to it; below the last level's share, none.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class Camera;
class MeshRenderer;

class LodGroup : public Component {
 public:
  struct Level {
    float screenRelativeHeight = 0;  // 0..1 of the view's height: this level draws while the thing looks taller
    std::vector<Handle<MeshRenderer>> renderers;
  };

  // The thing's size in m at scale 1; 0: the largest side of its renderers' boxes.
  float size = 0;

  const std::vector<Level>& levels() const { return levels_; }
  void SetLevels(std::vector<Level> levels);
  // The level `camera` draws, or -1 when the thing looks too small for any. The thing's share of the view
  // is taken times `bias`.
  int LevelFor(const Camera& camera, float bias = 1) const;
  // Whether `camera` draws this renderer of the group: it belongs to the level chosen for that camera.
  bool Draws(const Camera& camera, const MeshRenderer& renderer, float bias = 1) const;

  void OnDestroy() override;

 private:
  float WorldSize() const;

  std::vector<Level> levels_;
};

}  // namespace platform
