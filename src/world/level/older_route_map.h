#pragma once
// The older route map of the scenes "highway1" to "highway9": a you-are-here marker over the map picture at
// the stored level, a tap-to-start hint, and a loading notice once the player goes. After the game is
// completed, a tap on a level's marker chooses that level. Drawn over everything, without objects.

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace talvyn {

// The map picture's own size, in which the level markers' positions are given.
constexpr glm::vec2 kOlderMapPicture{1037, 577};

// Whether a touch (screen pixels from the bottom left) is within 40 px, in x plus y, of a level marker at
// `marker` (map picture units, y from the top) on a screen of `screen` pixels.
bool HitsLevelMarker(glm::vec2 touch, glm::vec2 marker, glm::vec2 screen);

class Map : public platform::Component {
 public:
  struct Textures {
    std::string english, russian;
  };

  Textures youare, tap, loading;
  platform::Rect youare_rect;  // screen pixels, y from the top
  platform::Rect tap_rect;     // screen pixels, y from the top
  int lev = 1;
  bool gameCompleted = false;
  bool pressed = false;
  std::string lang;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  glm::vec2 Screen() const;
  glm::vec2 MarkerAt(int level) const;  // map picture units of the marker "Level<level>"
  void PlaceYouAre(int level);
  void Go(int level);
  const std::string* InLanguage(const Textures& textures) const;
  void Draw(const Textures& textures, platform::Rect from_top);
  void DrawLoading();
  void CheckDesktop();
  void CheckTouches();
};

}  // namespace talvyn
