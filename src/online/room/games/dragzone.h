#pragma once
// A drag zone of a room map ("Dragzone1", "Dragzone2"): a start area with a finish further down the road. Every
// client runs the zone from the shared room clock: a long red wait, a short yellow warning, then green, in
// which every car that drives out of the start area starts its own run to the finish. While the runs last, the
// runners are kept in order of their distance to the finish and their places show on their name plates; the
// finish announces each place and pays the local player.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "online/room/games/dragzone_mode.h"
#include "online/room/games/racing_player.h"
#include "online/room/map_object_links.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Material;
}

namespace talvyn {

class Control;
class DragFinish;
class RaceLights;

class Dragzone : public platform::Component, public RoomDragzone {
 public:
  static constexpr std::size_t kNumberInName = 8;  // "Dragzone" + digit

  std::vector<RacingPlayerRef> players;        // cars now inside the start area
  std::vector<RacingPlayerRef> playersInRace;  // runners of the green phase, first place first
  DragzoneMode mode = DragzoneMode::dzInactive;
  std::vector<std::shared_ptr<platform::Material>> dz;  // the zone's markings, coloured by the phase
  platform::Handle<DragFinish> finish;
  int cycle = 120;          // s of one cycle
  int warning_time = 110;   // cycle second after which red turns yellow
  int start_time = 113;     // cycle second after which yellow turns green
  float ZoneCycleTime = 0;  // s, whole: the second within the cycle
  int race_no = 0;          // the cycle's number on the room clock
  int pp = 0, pp1 = 0;      // the pair of neighbouring runners that the places step compares
  bool ThisPlayerIN = false;
  platform::Handle<RaceLights> raceLights;
  glm::vec3 finishPos{0};  // m, taken when the zone starts
  platform::Handle<Control> co;
  platform::Handle<platform::Component> network;  // the room's clock and role ("TalvynNetworkManager")
  int Number = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  void SetServerTime() override;
  void RemovePlayerWithID(int id) override;
  void CalculatePlayersPlaces1Iterate();
  void UpdateAllRacePlayersAvatars();
  void SetDZColor(float red, float green, float blue, float alpha);
  void ShowMessageToThisPlayerInRace(const std::string& message);

  DragzoneTimes times() const { return {cycle, warning_time, start_time}; }
  // The runner `id`'s index in the place order, or -1.
  int RunnerIndex(int id) const;
  bool LocalPlayerRuns() const;

 private:
  // `fromClock`: the change comes from the zone's own clock, which a hosting program tells its clients about.
  void SwitchMode(DragzoneMode newMode, bool fromClock);
  // Moves the cycle on by the room clock; true when the phase changed.
  bool PhaseClock();
  void ShowCountdown();
  RoomClockHost* host() const;
};

}  // namespace talvyn
