/*
 * Turns a lap given as straights and bends into a closed centre line, and derives the road, kerbs,
 * gravel, walls, start places, gates and map drawing from it. The constructor lays the points and
 * their running distances, which the query methods then read. Places are given as metres along the
 * lap and metres aside, right positive, and At turns them into world positions. The mesh builders
 * sample that line through Offset and sweep a cross-section along it. The solid and the drawn
 * circuit call the same builders, so what a car hits matches what is seen.
 */
#include "content/backgrounds/circuit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/backgrounds/scenery.h"
#include "content/game/layers.h"
#include "content/game/surface_materials.h"
#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/road_sections.h"
#include "content/kit/picture/canvas.h"
#include "content/roads/scene_parts.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

// An upper limit while the course is laid, since each piece is cut into whole equal steps. Corners
// and Offset also sample the lap at this spacing.
constexpr float kStep = 2;                  // m between the course's points
constexpr float kTarmacY = 0.02f;           // m, the tarmac's edges above the grass
constexpr float kCrown = 0.06f;             // m, the middle higher than the edges
constexpr float kKerbWidth = 1.1f;          // m
constexpr float kKerbHeight = 0.05f;        // m, low enough to ride over
constexpr float kKerbStone = 2.5f;          // m of one painted stone
// A bend of 200 m radius has curvature 0.005 and gets kerbs; one of 300 m has 0.0033 and does not.
constexpr float kCornerCurve = 1.0f / 260;  // 1/m: tighter than this is a corner that gets kerbs
constexpr float kCornerRunOn = 12;          // m of kerb before and after a corner's curve
constexpr float kLineWidth = 0.22f;         // m
constexpr float kLineInset = 0.45f;         // m from the tarmac's edge

float Radians(float degrees) { return degrees * 0.017453292f; }
// Heading 0 looks along +z and 90 along +x, so a growing heading turns right.
glm::vec3 Along(float heading) { return {std::sin(Radians(heading)), 0, std::cos(Radians(heading))}; }

// A run of the lap, [from, to) m.
struct Run {
  float from, to;
};

}  // namespace

Circuit::Circuit(CircuitPlan plan) : plan_(std::move(plan)) {
  glm::vec3 at{plan_.start.x, 0, plan_.start.y};
  float heading = plan_.heading;
  points_.push_back(at);
  float total_turn = 0;
  for (const CoursePiece& piece : plan_.lap) {
    // A radius above zero makes a bend and the piece's length is ignored; otherwise it is a
    // straight and its turn is ignored. A 90 degree bend of 50 m radius is 78.5 m long and becomes
    // 40 steps of 1.96 m and 2.25 degrees.
    const float arc = piece.radius > 0 ? piece.radius * Radians(std::abs(piece.turn)) : piece.length;
    const int steps = std::max(1, static_cast<int>(std::ceil(arc / kStep)));
    const float turn_step = piece.radius > 0 ? piece.turn / static_cast<float>(steps) : 0;
    const float chord = arc / static_cast<float>(steps);
    for (int k = 0; k < steps; ++k) {
      // Each step goes along the heading halfway through its turn, which is the direction of the
      // arc's chord. Using the heading at either end would swing the whole bend to one side.
      at += Along(heading + turn_step / 2) * chord;
      heading += turn_step;
      points_.push_back(at);
    }
    total_turn += piece.radius > 0 ? piece.turn : 0;
  }
  // Either direction of lap passes. The message is only logged: the circuit is still built, and
  // the closing below still joins its ends.
  if (std::abs(std::abs(total_turn) - 360) > 1) platform::log::Error("circuit: a lap turns {} degrees", total_turn);
  // Close the loop: what the last point misses of the first is taken out evenly along the lap.
  running_.assign(points_.size(), 0);
  for (std::size_t i = 1; i < points_.size(); ++i)
    running_[i] = running_[i - 1] + glm::length(points_[i] - points_[i - 1]);
  const glm::vec3 miss = points_.back() - points_.front();
  if (glm::length(miss) > 30) platform::log::Error("circuit: a lap ends {} m from its start", glm::length(miss));
  // The shift grows with distance: with a miss of 8 m, the point halfway round moves 4 m and the
  // first stays put.
  for (std::size_t i = 0; i < points_.size(); ++i) points_[i] -= miss * (running_[i] / running_.back());
  // Set exactly, so that rounding leaves no gap at the start line.
  points_.back() = points_.front();
  // The points have moved, so the distances are measured again; lookups by distance rely on them
  // matching.
  for (std::size_t i = 1; i < points_.size(); ++i)
    running_[i] = running_[i - 1] + glm::length(points_[i] - points_[i - 1]);
  length_ = running_.back();
}

// Finds the segment that holds a distance already wrapped into the lap. With distances 0, 2, 4, a
// value of 2 gives segment 1; 4 would give 2 and is held at 1, so that the point after the index
// exists.
int Circuit::IndexAt(float along) const {
  const auto it = std::upper_bound(running_.begin(), running_.end(), along);
  const int i = static_cast<int>(it - running_.begin()) - 1;
  return std::clamp(i, 0, static_cast<int>(points_.size()) - 2);
}

// Any distance is accepted: on a 1000 m lap, -5 means 995 and 1000 means 0. The centre line lies
// at height 0, so `y` is the height in the map's own space.
glm::vec3 Circuit::At(float along, float aside, float y) const {
  along = std::fmod(along, length_);
  if (along < 0) along += length_;
  const int i = IndexAt(along);
  const float t = (along - running_[i]) / std::max(running_[i + 1] - running_[i], 1e-4f);
  const glm::vec3 a = points_[i], b = points_[i + 1];
  const glm::vec3 dir = glm::normalize(b - a);
  const glm::vec3 right{dir.z, 0, -dir.x};
  return a + (b - a) * t + right * aside + glm::vec3(0, y, 0);
}

// Taken from points 1 m behind and 1 m ahead, which softens the kinks between segments. The result
// is in degrees from -180 to 180 and follows the same convention as Along.
float Circuit::HeadingAt(float along) const {
  const glm::vec3 d = At(along + 1) - At(along - 1);
  return std::atan2(d.x, d.z) * 57.29578f;
}

float Circuit::CurvatureAt(float along) const {
  // Headings jump at 180: from 179 to -179 reads as -358 and is brought back to 2. Two degrees
  // over these 8 m is 0.0044 per metre, a right-hand bend of about 229 m radius.
  float turn = HeadingAt(along + 4) - HeadingAt(along - 4);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return Radians(turn) / 8;
}

// Measures on the ground plane to the course's points, not to the segments between them, so a spot
// on the line midway between points 2 m apart reads 1 m.
float Circuit::DistanceTo(glm::vec3 point) const {
  float nearest = 1e9f;
  for (const glm::vec3& p : points_) nearest = std::min(nearest, glm::length(glm::vec2(p.x - point.x, p.z - point.z)));
  return nearest;
}

std::vector<glm::vec3> Circuit::Offset(float aside, float from, float to, float y) const {
  // Straights take long steps: a swept shape gains nothing from points on a straight line.
  constexpr float kStraightStep = 12;            // m
  constexpr float kStraightCurve = 1.0f / 5000;  // 1/m: flatter than this is straight
  std::vector<glm::vec3> line;
  for (float s = from; s < to;) {
    line.push_back(At(s, aside, y));
    // Both ends of the long step must be straight, or the step would cut into the start of a bend.
    const bool straight =
        std::abs(CurvatureAt(s)) < kStraightCurve && std::abs(CurvatureAt(s + kStraightStep)) < kStraightCurve;
    s += straight ? kStraightStep : kStep;
  }
  // The end is added exactly, whatever the last step overshot. For a whole lap it wraps to the
  // start and closes the ring.
  line.push_back(At(to, aside, y));
  return line;
}

namespace {

// The stretches of the lap that are corners, each run on a little before and after.
std::vector<Run> Corners(const Circuit& c) {
  std::vector<Run> runs;
  bool in = false;
  for (float s = 0; s < c.length(); s += kStep) {
    const bool corner = std::abs(c.CurvatureAt(s)) > kCornerCurve;
    // The run-on can put a start below 0 or an end beyond the lap; Offset copes because At wraps.
    if (corner && !in) runs.push_back({s - kCornerRunOn, s});
    if (corner) runs.back().to = s + kCornerRunOn;
    in = corner;
  }
  // Runs that meet after their run-on become one.
  std::vector<Run> merged;
  for (const Run& r : runs) {
    // Runs come in lap order with rising ends, so the later end is always the further one. Runs 88
    // to 152 and 148 to 212 become 88 to 212.
    if (!merged.empty() && r.from <= merged.back().to)
      merged.back().to = r.to;
    else
      merged.push_back(r);
  }
  return merged;
}

kit::MeshData Swept(const kit::SweepShape& shape, std::vector<glm::vec3> points) {
  return kit::Extrude(shape, {.points = std::move(points)});
}

}  // namespace

kit::MeshData Circuit::Tarmac() const {
  return Swept(kit::Carriageway(plan_.halfWidth, kCrown), Offset(0, 0, length_, kTarmacY));
}

kit::MeshData Circuit::Lines(int paint) const {
  kit::MeshData lines;
  // The middle of each edge line, measured from the middle of the road.
  const float at = plan_.halfWidth - kLineInset;
  // A painted strip follows the crown so that it lies on the tarmac all the way across.
  auto lift = [&](float x) { return 0.012f + kCrown * (1 - std::abs(x) / plan_.halfWidth); };
  const kit::SweepShape edge{.points = {{-kLineWidth / 2, lift(at)}, {kLineWidth / 2, lift(at)}}};
  for (float side : {-1.0f, 1.0f}) {
    kit::Append(lines, Swept(edge, Offset(side * at, 0, length_, kTarmacY)), paint);
  }
  const kit::SweepShape across{
      .points = {{-plan_.halfWidth, lift(plan_.halfWidth)}, {0, lift(0)}, {plan_.halfWidth, lift(plan_.halfWidth)}}};
  kit::Append(lines, Swept(across, {At(-0.4f, 0, kTarmacY), At(0.4f, 0, kTarmacY)}), paint);
  return lines;
}

kit::MeshData Circuit::Kerbs(int red, int white) const {
  kit::MeshData kerbs;
  const kit::SweepShape right = kit::Kerb(plan_.halfWidth, kKerbWidth, kKerbHeight);
  const kit::SweepShape left = kit::Mirrored(right);
  // Counted on through all corners, so the colours keep alternating from one to the next. A 24 m
  // run takes ten stones, the last cut to 1.5 m.
  int stone = 0;
  for (const Run& run : Corners(*this)) {
    for (float s = run.from; s < run.to; s += kKerbStone, ++stone) {
      const float end = std::min(s + kKerbStone, run.to);
      for (const kit::SweepShape* side : {&left, &right}) {
        kit::Append(kerbs, Swept(*side, Offset(0, s, end, kTarmacY - 0.01f)), stone % 2 == 0 ? red : white);
      }
    }
  }
  return kerbs;
}

kit::MeshData Circuit::Gravel(float width) const {
  kit::MeshData gravel;
  const float inner = plan_.halfWidth + kKerbWidth;
  for (const Run& run : Corners(*this)) {
    // The outside of the bend: left of a right-hander.
    const float middle = (run.from + run.to) / 2;
    const bool right_hander = CurvatureAt(middle) > 0;
    const float wall = right_hander ? plan_.wallLeft : plan_.wallRight;
    // The band stops 1 m short of a wall; a wall distance of zero or less means none on that side.
    // With its inner edge at 7.1 m and a wall at 14 m, a 10 m band ends at 13 m. If no room is
    // left, the corner gets no gravel.
    const float outer = wall > 0 ? std::min(inner + width, wall - 1) : inner + width;
    if (outer <= inner) continue;
    const float side = right_hander ? -1.0f : 1.0f;
    kit::SweepShape band{.points = {{inner, 0.0f}, {outer, 0.0f}}};
    if (side < 0) band = kit::Mirrored(band);
    kit::Append(gravel, Swept(band, Offset(0, run.from, run.to, 0.012f)), 0);
  }
  return gravel;
}

kit::MeshData Circuit::Walls(float height, float thickness) const {
  kit::MeshData walls;
  for (bool right : {false, true}) {
    const float face = right ? plan_.wallRight : plan_.wallLeft;
    if (face <= 0) continue;
    std::vector<Run> open;
    for (const WallGap& gap : plan_.gaps) {
      if (gap.right == right) open.push_back({gap.from, gap.to});
    }
    std::sort(open.begin(), open.end(), [](const Run& a, const Run& b) { return a.from < b.from; });
    std::vector<Run> runs;
    // Walks the sorted gaps and keeps what lies between them. Taking the larger end handles
    // overlaps: gaps 100 to 110 and 105 to 120 leave 0 to 100 and 120 to the lap's end. Gaps are
    // not wrapped, so one across the start line has to be given as two.
    float s = 0;
    for (const Run& gap : open) {
      if (gap.from > s) runs.push_back({s, gap.from});
      s = std::max(s, gap.to);
    }
    if (s < length_) runs.push_back({s, length_});
    const float middle = (right ? 1.0f : -1.0f) * (face + thickness / 2);
    const float h = thickness / 2;
    const kit::SweepShape block{.points = {{-h, 0}, {-h, height}, {h, height}, {h, 0}}, .closed = true, .capped = true};
    // A painted band along the face that looks at the track.
    const float f = right ? -h - 0.005f : h + 0.005f;
    // The band stands 5 mm proud of the wall so the two surfaces don't flicker, and its points run
    // the other way on the left so that it too faces the track.
    const kit::SweepShape band{.points = right ? std::vector<glm::vec2>{{f, 0.35f}, {f, 0.75f}}
                                               : std::vector<glm::vec2>{{f, 0.75f}, {f, 0.35f}}};
    for (const Run& run : runs) {
      const std::vector<glm::vec3> line = Offset(middle, run.from, run.to, 0);
      kit::Append(walls, Swept(block, line), 0);
      kit::Append(walls, Swept(band, line), 1);
    }
  }
  return walls;
}

void AddCircuitSolids(platform::Object& root, const Circuit& circuit) {
  platform::World& world = root.world();
  platform::Object& track = world.CreateObject("Track", &root.transform());
  track.SetLayer(kRoadLayer);
  kit::MeshData road = circuit.Tarmac();
  // Kerbs share the road's collider and layer, so riding over one is still driving on the track.
  // Their colours don't matter here.
  kit::Append(road, circuit.Kerbs(0, 0));
  AddMeshCollider(track, road, kAsphalt);
  platform::Object& walls = world.CreateObject("Walls", &root.transform());
  walls.SetLayer(kDefaultLayer);
  AddMeshCollider(walls, circuit.Walls(circuit.plan().wallHeight, circuit.plan().wallThickness), kAsphalt, 0);
}

namespace {

constexpr float kGridPitch = 8, kGridAside = 3;  // m between places, off the middle

}  // namespace

void DrawCircuit(Scenery& s, const Circuit& c, const CircuitSlots& slots, float run_off) {
  s.Add(slots.tarmac, c.Tarmac());
  s.Add(slots.paint, c.Lines(0));
  kit::Append(s.mesh(), c.Kerbs(slots.kerbRed, slots.kerbWhite));
  s.Add(slots.runOff, c.Gravel(run_off));
  kit::Append(s.mesh(), c.Walls(c.plan().wallHeight, c.plan().wallThickness), slots.wall);
  // A painted bar on the track ahead of each grid place.
  for (const StartPoint& place : GridPoses(c)) {
    // Taking the start height off again puts the bar at 0.1 m, just over the crown's top at 0.08
    // m. The bars belong to the default front place, so cars must start from that one too.
    s.Box(slots.paint, {2.8f, 0.01f, 0.18f},
          place.at + Along(place.heading) * 2.6f + glm::vec3(0, 0.1f - kStartDrop, 0), place.heading);
  }
}

std::array<StartPoint, kRoomStartPoints> GridPoses(const Circuit& c, float front) {
  std::array<StartPoint, kRoomStartPoints> poses;
  for (int i = 0; i < kRoomStartPoints; ++i) {
    // Places go back from the front one, alternating left and right; those behind the start line
    // wrap to the end of the lap.
    const float along = front - kGridPitch * static_cast<float>(i);
    const glm::vec3 on_track = c.At(along, i % 2 == 0 ? -kGridAside : kGridAside);
    poses[static_cast<std::size_t>(i)] = {on_track + glm::vec3(0, kStartDrop, 0), c.HeadingAt(along)};
  }
  return poses;
}

room_games::Gate GateIn(const Circuit& c, const WallGap& gap, room_games::Gate::Kind kind) {
  constexpr float kPostClear = 1;     // m of the gap left beside the gate on each side
  constexpr float kLockAside = 2.5f;  // m from the gap's end and in from the wall
  const float side = gap.right ? 1.0f : -1.0f;
  const float face = gap.right ? c.plan().wallRight : c.plan().wallLeft;
  const float middle = (gap.from + gap.to) / 2;
  // The gate stands in the middle of the wall's thickness, turned to face away from the track. A
  // gap from 100 to 112 gets a 10 m gate centred at 106, with its lock at 114.5 on the track side.
  // The gap must be longer than 2 m and on a side that has a wall.
  return {.at = c.At(middle, side * (face + c.plan().wallThickness / 2)),
          .heading = c.HeadingAt(middle) + side * 90,
          .width = gap.to - gap.from - 2 * kPostClear,
          .kind = kind,
          .lock = c.At(gap.to + kLockAside, side * (face - kLockAside))};
}

void DrawCourse(kit::Picture& picture, const MapView& view, const Circuit& c, const platform::Color& edge,
                float edge_pixels) {
  constexpr float kThinnest = 3;  // px: a small picture still shows the course as a band
  const float width = std::max(2 * c.plan().halfWidth * view.Scale(), kThinnest);
  // The wider band goes first, so that the course drawn over it leaves an edge showing on both
  // sides.
  DrawPath(picture, view, c.points(), width + 2 * edge_pixels, edge);
  DrawPath(picture, view, c.points(), width, {0.31f, 0.32f, 0.35f, 1});
  const std::array<glm::vec3, 2> line = {c.At(0, -c.plan().halfWidth), c.At(0, c.plan().halfWidth)};
  const glm::vec2 a = view(line[0].x, line[0].z), b = view(line[1].x, line[1].z);
  kit::Draw(picture, kit::Line(a, b, std::max(1.5f, 2 * view.Scale())), kit::Solid({1, 1, 1, 1}));
}

}  // namespace talvyn::content::backgrounds
