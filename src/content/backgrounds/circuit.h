#pragma once
// A racing circuit on level ground. Its course is written as a driver would describe a lap (a straight of so
// many metres, a right-hander of such a radius through so many degrees) and laid out from the start line;
// what little the pieces miss of closing the loop is spread over the whole lap. The carriageway, the white
// edge lines, the kerbs on the corners, the gravel outside them and the concrete walls are swept along it.

#include <glm/glm.hpp>

#include <vector>

#include "content/backgrounds/room_map_extras.h"
#include "content/kit/mesh/mesh_data.h"
#include "content/kit/picture/picture.h"
#include "content/room_games/room_games.h"

namespace platform {
class Object;
}

namespace talvyn::content::backgrounds {
class Scenery;
}

namespace talvyn::content::backgrounds {

// One piece of a lap: a straight when `radius` is 0, otherwise an arc through `turn` degrees (positive to the
// right, seen from the driver's seat).
struct CoursePiece {
  float length = 0;  // m, straights only
  float radius = 0;  // m
  float turn = 0;    // degrees
};

// A stretch of one wall left open: for a gateway or a pit lane.
struct WallGap {
  bool right = true;       // which side of the course
  float from = 0, to = 0;  // m along the lap
};

struct CircuitPlan {
  glm::vec2 start{0};  // the start line's middle (x, z), m
  float heading = 0;   // degrees the lap sets off in, 0 along +z
  std::vector<CoursePiece> lap;
  float halfWidth = 6;  // m, centre line to the edge of the tarmac
  // m from the centre line to each wall's face; 0 leaves that side open.
  float wallLeft = 16, wallRight = 16;
  float wallHeight = 1.1f, wallThickness = 0.5f;  // m
  std::vector<WallGap> gaps;
};

// The laid-out course: points every few metres round the lap, the first repeated at the end.
class Circuit {
 public:
  explicit Circuit(CircuitPlan plan);

  const CircuitPlan& plan() const { return plan_; }
  float length() const { return length_; }  // m
  // The point `along` m round the lap (wrapping), moved `aside` m to the right of the centre line, at `y`.
  glm::vec3 At(float along, float aside = 0, float y = 0) const;
  // The course's heading there, degrees about the vertical.
  float HeadingAt(float along) const;
  // 1 / radius at a point of the line, positive in a right-hander.
  float CurvatureAt(float along) const;
  // m from a point (x, z) to the nearest point of the centre line.
  float DistanceTo(glm::vec3 point) const;
  const std::vector<glm::vec3>& points() const { return points_; }

  // Meshes, each in world space of the map (the circuit's own builder places nothing).
  kit::MeshData Tarmac() const;                              // the carriageway with its kerbs: the road's solid
  kit::MeshData Lines(int paint) const;                      // edge lines and the start line, in one slot
  kit::MeshData Kerbs(int red, int white) const;             // kerbs in alternating stones
  kit::MeshData Gravel(float width) const;                   // traps outside the corners
  kit::MeshData Walls(float height, float thickness) const;  // both walls as one solid

 private:
  std::vector<glm::vec3> Offset(float aside, float from, float to, float y) const;
  int IndexAt(float along) const;

  CircuitPlan plan_;
  std::vector<glm::vec3> points_;
  std::vector<float> running_;  // m from the start line to each point
  float length_ = 0;
};

// The circuit's solids as children of `root`: "Track" (tarmac and kerbs, on the Road layer) and "Walls".
void AddCircuitSolids(platform::Object& root, const Circuit& circuit);

// The material slots a circuit is drawn in; the walls' painted band takes the slot after `wall`.
struct CircuitSlots {
  int tarmac, paint, kerbRed, kerbWhite, runOff, wall;
};
// The whole circuit into the scenery: tarmac, lines, kerbs, `run_off` m of run-off outside the bends, the walls
// and the start grid's boxes.
void DrawCircuit(Scenery& scenery, const Circuit& circuit, const CircuitSlots& slots, float run_off);
// Ten places two by two, staggered, from `front` m along the lap backwards (the start grid is behind the line),
// facing the way of the lap, each kStartDrop over the track.
std::array<StartPoint, kRoomStartPoints> GridPoses(const Circuit& circuit, float front = -12);
// A gate in a gap of the walls, to be driven through outwards, with its lock on the track's side beside it.
room_games::Gate GateIn(const Circuit& circuit, const WallGap& gap, room_games::Gate::Kind kind);
// The course from above, on its edge colour, with the start line.
void DrawCourse(kit::Picture& picture, const MapView& view, const Circuit& circuit, const platform::Color& edge,
                float edge_pixels);

}  // namespace talvyn::content::backgrounds
