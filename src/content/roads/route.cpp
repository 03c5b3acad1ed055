/*
 * Turns a highway into the places its route needs: start points, exit boxes and a chain of nav
 * points with their lanes. These work in metres along the course, take a frame there and shift it
 * sideways onto a lane. RouteOrder and MapSegments need no built highway: they join the table's
 * rows into one line of route points by following each row's end exit.
 */
#include "content/roads/route.h"

#include <algorithm>
#include <cmath>

#include "content/roads/highway.h"
#include "content/roads/road_surface.h"
#include "platform/math/rotation.h"

namespace talvyn::content {

namespace {

constexpr float kStartLift = 0.45f;  // m above the lane, so a car drops onto its wheels
constexpr float kExitHeight = 9;     // m
constexpr float kExitDepth = 6;      // m along the road
constexpr float kBendSpeed = 60;     // km/h towards nav points in sharp bends
constexpr float kOpenSpeed = 90;     // km/h elsewhere
constexpr float kSharpBend = 8;      // degrees per 100 m

// Drops the slope, so what is placed stands level on a hill; the direction must have a horizontal
// part, or there is nothing to normalise.
glm::quat Facing(glm::vec3 forward) {
  return platform::LookRotation(glm::normalize(glm::vec3(forward.x, 0, forward.z)));
}

// The crown's height at the lane is added because the road's surface drops from the middle towards
// its edges.
glm::vec3 OnLane(const Highway& h, const CourseFrame& f, int lane, float lift) {
  const float across = h.Lane(lane);
  return f.Beside(across, CrownAt(h, across) + lift);
}

}  // namespace

std::vector<float> StartPointDistances(std::size_t points, float length) {
  std::vector<float> distances;
  const float first = kStartInset, last = length - kStartInset;
  for (std::size_t k = 0; k < points; ++k) {
    // Spreads the points evenly, both ends included: three land on first, halfway and last. A lone
    // point takes first, which also avoids dividing by zero.
    distances.push_back(points == 1 ? first : first + (last - first) * k / (points - 1.0f));
  }
  return distances;
}

std::vector<StartPoint> StartPoints(const Highway& h) {
  std::vector<StartPoint> starts;
  const std::vector<std::string>& points = h.row.points;
  const float first = kStartInset;
  const std::vector<float> distances = StartPointDistances(points.size(), h.course.length());
  for (std::size_t k = 0; k < points.size(); ++k) {
    // A lone point is both first and last; it counts as the start and faces forwards.
    const bool backwards = points.size() > 1 && k + 1 == points.size();
    const float s = distances[k];
    const CourseFrame f = h.course.At(s);
    const int lane = backwards ? -1 : 1;
    starts.push_back({points[k], OnLane(h, f, lane, kStartLift), Facing(backwards ? -f.forward : f.forward), s});
  }
  if (starts.empty()) {
    const CourseFrame f = h.course.At(first);
    starts.push_back({kDefaultStart, OnLane(h, f, 1, kStartLift), Facing(f.forward), first});
  } else {
    // The first start is repeated under the default name, so the list is never empty and its last
    // entry is always the default one.
    StartPoint fallback = starts.front();
    fallback.name = kDefaultStart;
    starts.push_back(fallback);
  }
  return starts;
}

std::vector<RouteExit> Exits(const Highway& h) {
  std::vector<RouteExit> exits;
  const float across = 2 * (h.half_width + Highway::kVerge) + 4;
  const float ends[] = {kExitInset, h.course.length() - kExitInset};
  const std::string* targets[] = {&h.row.exit_start, &h.row.exit_end};
  for (int k = 0; k < 2; ++k) {
    if (targets[k]->empty()) continue;
    const CourseFrame f = h.course.At(ends[k]);
    // The number belongs to the end, not to the count: with no start exit the only one is still
    // Exit2. The box spans 1 m below the road to 8 m above it.
    exits.push_back({"Exit" + std::to_string(k + 1),
                     *targets[k],
                     f.position + glm::vec3(0, 0.5f * kExitHeight - 1, 0),
                     {across, kExitHeight, kExitDepth},
                     glm::degrees(std::atan2(f.forward.x, f.forward.z)),
                     ends[k]});
  }
  return exits;
}

std::vector<NavPoint> NavChain(const Highway& h) {
  std::vector<NavPoint> navs;
  const int each_way = h.row.lanes / 2;
  const float length = h.course.length();
  // The chain stops short of the exits, where traffic turns off and leaves the road.
  const float first = kExitInset + kNavSpacing, span = length - 2 * first;
  // Rounding down stretches the gaps instead of leaving a short one: a span of 2.5 spacings gives
  // 3 points, 1.25 spacings apart.
  const int count = static_cast<int>(span / kNavSpacing) + 1;
  for (int k = 0; k < count; ++k) {
    const float s = first + k * span / (count - 1);
    const CourseFrame f = h.course.At(s);
    NavPoint nav;
    nav.position = f.position;
    nav.rotation = Facing(f.forward);
    for (int lane = 1; lane <= each_way; ++lane)
      nav.lanes.push_back({"LaneForward" + std::to_string(lane), OnLane(h, f, lane, 0)});
    for (int lane = 1; lane <= each_way; ++lane)
      nav.lanes.push_back({"LaneBack" + std::to_string(lane), OnLane(h, f, -lane, 0)});
    nav.speed_limit = h.course.Turn(s) > kSharpBend ? kBendSpeed : kOpenSpeed;
    navs.push_back(std::move(nav));
  }
  return navs;
}

// With one row holding a and b and ending at c, and another holding c and d, the order is a, b, c,
// d, provided a is the first route point.
std::vector<std::string> RouteOrder(const std::vector<RoadRow>& rows) {
  std::vector<std::string> order;
  auto holding = [&](const std::string& point) {
    return std::find_if(rows.begin(), rows.end(), [&](const RoadRow& r) {
      return std::find(r.points.begin(), r.points.end(), point) != r.points.end();
    });
  };
  std::string next = kFirstRoutePoint;
  // Each pass adds one whole row, so there are never more passes than rows.
  for (std::size_t guard = 0; guard < rows.size(); ++guard) {
    auto row = holding(next);
    // Ends the walk at an exit no row holds, or at a row already added, as when the roads form a
    // ring. A row found here has at least one point, so front() exists.
    if (row == rows.end() || std::find(order.begin(), order.end(), row->points.front()) != order.end()) break;
    order.insert(order.end(), row->points.begin(), row->points.end());
    next = row->exit_end;
  }
  return order;
}

std::vector<MapSegment> MapSegments(const std::vector<RoadRow>& rows) {
  const std::vector<std::string> order = RouteOrder(rows);
  std::vector<MapSegment> segments;
  // The first segment starts and ends at the same point, which keeps segment k ending at point k
  // of the order.
  for (std::size_t k = 0; k < order.size(); ++k) segments.push_back({k == 0 ? order[0] : order[k - 1], order[k]});
  return segments;
}

}  // namespace talvyn::content
