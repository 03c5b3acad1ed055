#pragma once
// A nav point of a road ("Nav0" to "NavN"): one child per lane, the lane point where cars on that lane pass,
// and the speed limit the traffic keeps on its way towards this point.

#include <string>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace talvyn {

class KorNav : public platform::Component {
 public:
  int lanesCount = 2;                                        // lanes a car may be spawned on here
  std::vector<platform::Handle<platform::Transform>> lanes;  // the lane points, children of the nav, in child order
  platform::Handle<platform::MeshRenderer> rend;             // the marker the scene editor shows
  float Speed_Limit = 80;                                    // km/h, towards this nav
};

// The scene editor's marker on objects that are laid out as nav points; the game gives it no behaviour.
class NavPoint : public platform::Component {
 public:
  std::string rootName = "AllNavs";
  std::string newTag;

  bool hi() const { return true; }
};

}  // namespace talvyn
