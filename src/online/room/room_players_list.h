#pragma once
// The room's player panel, which slides in from the left edge and back out of sight.

#include "platform/scene/component.h"

namespace platform {
class Image;
class Object;
}  // namespace platform

namespace talvyn {

class RoomPlayersList : public platform::Component {
 public:
  static constexpr float kHiddenX = -600;  // canvas units: the panel's anchored x while out of sight
  // The panel's own background, holding the grid. Not "Background": that is the name of the scene's background,
  // which the garage finds by name and destroys when it changes the map.
  static constexpr const char* kBackgroundName = "PanelBackground";
  static constexpr const char* kGridPath = "PanelBackground/Scroll View/Viewport/RoomPlayersGrid";

  void Activate();
  void HideMe();
  void ShowMe();
  void Toggle() { hidden ? ShowMe() : HideMe(); }

  platform::Object* PlayersGrid = nullptr;
  bool hidden = false;
  platform::Image* background = nullptr;
};

}  // namespace talvyn
