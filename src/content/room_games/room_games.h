#pragma once
// The games of one room map, as its race object "Race/<map>/RaceFree" carries them: the bonus pickups and the
// places they jump between, up to two drag strips, the chickens, the ball and the gates with their locks. A map
// says where each stands; the pieces themselves are the same on every map. Positions are world positions (m)
// on the map's ground, which the map's own builder knows; headings are degrees about the vertical, 0 facing +z.

#include <glm/glm.hpp>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content::room_games {

// A drag strip: a start area and, down the road, its finish line.
struct DragStrip {
  glm::vec3 start{0};  // centre of the start area, on the ground
  float heading = 0;   // the way the run goes
  float length = 400;  // m from the start area's centre to the finish line
  float width = 12;    // m across, start area and finish line alike
  // The zone's cycle on the room clock, s: red until `warning_time`, yellow until `start_time`, then green.
  int cycle = 120;
  int warning_time = 110;
  int start_time = 113;
};

// A gateway closed by a gate that a lock beside it works.
struct Gate {
  enum class Kind { kBarrier, kSliding, kSwing };
  glm::vec3 at{0};    // centre of the gateway, on the ground
  float heading = 0;  // the way a car drives through it
  float width = 8;    // m of the opening
  Kind kind = Kind::kBarrier;
  glm::vec3 lock{0};  // where the lock's post stands, on the ground
  // Corners of a fence that runs from the gate's right-hand post round to its left-hand one (right and left as a
  // car drives through), on the ground; empty: the gate stands in a gap the map closes itself.
  std::vector<glm::vec3> fence;
};

struct RoomGames {
  std::vector<glm::vec3> bonusPlaces;  // more of them than pickups, so that a taken pickup always finds a free one
  std::vector<DragStrip> dragStrips;   // at most two: "Dragzone1" and "Dragzone2"
  std::vector<glm::vec3> chickens;     // at most three: "chicken0" to "chicken2"
  std::optional<glm::vec3> ball;
  std::vector<Gate> gates;
};

// Registers the template "Race/<map>/RaceFree" that carries `games`.
void RegisterRaceFree(platform::World& world, std::string_view map, RoomGames games);

// --- The pieces, each built into the race object `race` (placed at the world's origin) ---
// The race itself with its three pickups "bonus1" to "bonus3" and its places "Places/Place0" ...
void AddBonusRace(platform::Object& race, std::span<const glm::vec3> places);
// "Dragzone<number>" with its finish.
void AddDragzone(platform::Object& race, int number, const DragStrip& strip);
// "chicken0" ... on the given spots, in a fenced yard round them with a gate of its own ("Gate0") that a car
// drives through, and the catch sounds ("AudioManager"). A map that has chickens keeps the yard's ground clear:
// a circle 7 m wider than the spots' spread, and its gateway and lock on the +x side.
void AddChickens(platform::Object& race, std::span<const glm::vec3> spots);
void AddBall(platform::Object& race, glm::vec3 at);
// Gate `number` (counted from 1 on each map) with its door and lock.
void AddGate(platform::Object& race, int number, const Gate& gate);

}  // namespace talvyn::content::room_games
