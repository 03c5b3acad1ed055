#include "content/roads/route_map_layout.h"

#include <algorithm>
#include <cmath>

#include "content/roads/course.h"
#include "content/roads/road_row.h"
#include "content/roads/route.h"

namespace talvyn::content {

namespace {

constexpr float kSlideStep = 0.5f;  // canvas units: the least a crowded button moves
constexpr int kMostPasses = 1000;   // enough to open the tightest cluster of the ring
constexpr int kNeighbours = 2;      // on each side, along the ring, that a button is kept clear of

glm::vec2 RingPoint(float angle) { return kRingCentre + kRingRadii * glm::vec2(std::cos(angle), std::sin(angle)); }

std::vector<glm::vec2> Fitted(const RoadRow& row, glm::vec2 from, glm::vec2 to) {
  const Course course = Course::Generate(row.seed, row.length, row.bends, [](float, float) { return 0.f; });
  const glm::vec2 a{course.points().front().x, course.points().front().z},
      b{course.points().back().x, course.points().back().z};
  // The similarity that takes a to `from` and b to `to`, as a complex product.
  const glm::vec2 chord = b - a, target = to - from;
  const float scale = glm::length(target) / glm::length(chord);
  const float turn = std::atan2(target.y, target.x) - std::atan2(chord.y, chord.x);
  const float c = std::cos(turn) * scale, s = std::sin(turn) * scale;
  std::vector<glm::vec2> line;
  for (std::size_t k = 0; k < course.points().size(); k += 8) {
    const glm::vec2 p = glm::vec2(course.points()[k].x, course.points()[k].z) - a;
    line.push_back(from + glm::vec2(c * p.x - s * p.y, s * p.x + c * p.y));
  }
  line.push_back(to);
  return line;
}

// A polyline walked by its length.
class Walk {
 public:
  // A line that starts where the walk ends goes on from there.
  void Append(const std::vector<glm::vec2>& line) {
    for (std::size_t k = 0; k < line.size(); ++k) {
      if (k == 0 && !points_.empty() && line[k] == points_.back()) continue;
      lengths_.push_back(points_.empty() ? 0 : lengths_.back() + glm::distance(points_.back(), line[k]));
      points_.push_back(line[k]);
    }
  }
  float length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  // How far along the walk vertex k lies, plus `along` of the way to the next one.
  float At(std::size_t k, float along) const {
    if (k + 1 >= points_.size()) return length();
    return lengths_[k] + along * (lengths_[k + 1] - lengths_[k]);
  }
  // The point so far along, from the start to the end.
  glm::vec2 PointAt(float s) const {
    if (points_.size() < 2) return points_.empty() ? kRingCentre : points_.front();
    s = std::clamp(s, 0.f, length());
    const std::size_t k = std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin() - 1;
    const std::size_t next = std::min(k + 1, points_.size() - 1);
    const float span = lengths_[next] - lengths_[k];
    return glm::mix(points_[k], points_[next], span > 0 ? (s - lengths_[k]) / span : 0.f);
  }
  // The same on a walk that ends where it starts: past either end it goes on round.
  glm::vec2 PointRound(float s) const {
    const float round = length();
    if (round <= 0) return PointAt(0);
    s = std::fmod(s, round);
    return PointAt(s < 0 ? s + round : s);
  }

 private:
  std::vector<glm::vec2> points_;
  std::vector<float> lengths_;
};

// How far along its road's drawn line a route point lies, in canvas units: its place along the road, as a
// share of the line's samples.
float PlaceOnLine(const MapRoad& road, std::size_t index, const Walk& line, float start) {
  const std::vector<float> at = StartPointDistances(road.row->points.size(), road.row->length);
  const float fraction = std::clamp(at[index] / road.row->length, 0.f, 1.f);
  const float place = fraction * static_cast<float>(road.line.size() - 1);
  const std::size_t k = std::min(static_cast<std::size_t>(place), road.line.size() - 2);
  return start + line.At(k, place - static_cast<float>(k));
}

constexpr float kClear = kPointButton.x + kPointGap;  // canvas units between two buttons' middles

// Pushes buttons that crowd each other apart along the ring, each of a crowded pair by half of what they lack,
// pass after pass, until none do.
void SpreadOut(std::vector<float>& along, const Walk& ring) {
  const std::size_t count = along.size();
  for (int pass = 0; pass < kMostPasses; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < count; ++i) {
      for (int step = 1; step <= kNeighbours && static_cast<std::size_t>(step) < count; ++step) {
        const std::size_t j = (i + step) % count;
        const float apart = glm::distance(ring.PointRound(along[i]), ring.PointRound(along[j]));
        if (apart >= kClear) continue;
        const float half = 0.5f * std::max(kClear - apart, kSlideStep);
        along[i] -= half;
        along[j] += half;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace

bool OnRing(const MapRoad& road, const std::vector<std::string>& order) {
  return !road.row->points.empty() && std::find(order.begin(), order.end(), road.row->points.front()) != order.end();
}

std::vector<MapRoad> LayOutRoads(const std::vector<RoadRow>& rows) {
  std::vector<const RoadRow*> ring;
  const std::vector<std::string> order = RouteOrder(rows);
  for (const std::string& point : order) {
    for (const RoadRow& row : rows) {
      if (!row.points.empty() && row.points.front() == point) ring.push_back(&row);
    }
  }
  std::vector<MapRoad> roads;
  const float step = 6.2832f / std::max<std::size_t>(ring.size(), 1);
  // The ring runs clockwise on the screen from the top left.
  auto angle = [&](std::size_t k) { return 2.4f - step * static_cast<float>(k); };
  for (std::size_t k = 0; k < ring.size(); ++k)
    roads.push_back({ring[k], Fitted(*ring[k], RingPoint(angle(k)), RingPoint(angle(k + 1)))});
  for (const RoadRow& row : rows) {
    if (std::find(ring.begin(), ring.end(), &row) != ring.end()) continue;
    auto before = std::find_if(roads.begin(), roads.end(),
                               [&](const MapRoad& r) { return r.row->points.back() == row.exit_start; });
    const glm::vec2 from = before != roads.end() ? before->line.back() : kRingCentre;
    roads.push_back({&row, Fitted(row, from, glm::mix(from, kRingCentre, 0.32f))});
  }
  return roads;
}

std::map<std::string, glm::vec2> PointPlaces(const std::vector<MapRoad>& roads, const std::vector<std::string>& order) {
  std::map<std::string, glm::vec2> places;
  // The ring's points by how far round the ring they lie, in driving order.
  Walk ring;
  std::vector<std::string> names;
  std::vector<float> along;
  for (const MapRoad& road : roads) {
    Walk line;
    line.Append(road.line);
    const bool on_ring = OnRing(road, order);
    const float start = ring.length();
    if (on_ring) ring.Append(road.line);
    for (std::size_t k = 0; k < road.row->points.size(); ++k) {
      const float s = PlaceOnLine(road, k, line, on_ring ? start : 0);
      if (!on_ring) {
        places[road.row->points[k]] = line.PointAt(s);
        continue;
      }
      names.push_back(road.row->points[k]);
      along.push_back(s);
    }
  }
  SpreadOut(along, ring);
  for (std::size_t i = 0; i < names.size(); ++i) places[names[i]] = ring.PointRound(along[i]);
  return places;
}

}  // namespace talvyn::content
