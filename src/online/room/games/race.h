#pragma once
// The free bonus race of a room, on the race object "RaceFree". Pickups stand on the map's numbered places and
// pay stars to the player who drives through one; the room server then moves it to a free place for everybody.
// The race also owns the room's bonus text, the short "+N" that fades in and out high on the HUD for the drag
// zones and the chickens too, and the room's own collision rules between physics layers.

#include <string>
#include <vector>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Random;
class Text;
class Transform;
}  // namespace platform

namespace talvyn {

class RaceBonus;

class Race : public platform::Component, public RoomRace {
 public:
  static constexpr const char* kPlaces = "Places";
  static constexpr const char* kPlacePrefix = "Place";
  static constexpr const char* kBonusText = "txtBonus";
  static constexpr double kBonusTextShown = 2;      // s from setting the bonus text until it is gone
  static constexpr double kBonusTextFade = 1.5705;  // rad/s: in over about a second, out over the next
  static constexpr float kSamePlace = 0.5f;         // m: a pickup this near a place stands on it

  struct LayersCollision {
    int layer1 = 0;  // 0..31
    int layer2 = 0;
    bool hasCollision = false;  // the two layers meet while in the room
  };

  platform::Handle<platform::Text> txtBonus;
  bool showTxtBonus = false;
  double bonusGotTime = 0;  // s, game clock: the bonus text was last set
  bool started = false;
  platform::Handle<platform::Transform> places;
  std::vector<platform::Handle<RaceBonus>> bonuses;
  std::vector<LayersCollision> collisions;  // set in the template

  void Start() override;
  void Update() override;
  // Leaving the room takes the room's things off the HUD with it.
  void OnDestroy() override;

  void StartRace();
  void ShowBonus(const std::string& text);
  void CompleteBonus(platform::Transform& node, int bonus);
  void CompleteChicken(int chickenId, int bonus) override;
  void MoveBonus(int node, int pos) override;
  void ApplyLayersPhysic(bool turnOn) override;
  void BonusSoundAtPos(glm::vec3 position);

  // The pickup's number in its name: the character at index 5 ("bonus2" gives 2); -1 when there is none.
  static int bonusNumberFromName(const platform::Object& obj);
  // A place to move a taken pickup to, drawn among those that no pickup stands on; `current` when every place
  // is taken.
  static int ChooseFreePlace(const std::vector<bool>& taken, int current, platform::Random& random);
  // The bonus text's alpha `since` s after it was set.
  static float BonusTextAlpha(double since);

 private:
  platform::Transform* Place(int pos) const;
  // Which places a pickup stands on, and the place of `node` (-1 when it is on none).
  std::vector<bool> TakenPlaces(const platform::Transform& node, int& current) const;
  // Shows `text` in the bonus text and starts its fade; unlike ShowBonus it logs nothing, as a pickup or a
  // chicken pays quietly.
  void SetBonusText(const std::string& text);
  void PayAndShow(int stars);
};

}  // namespace talvyn
