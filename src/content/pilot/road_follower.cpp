#include "content/pilot/road_follower.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/pilot/mission_course.h"
#include "platform/scene/world.h"
#include "world/traffic/kor_nav.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn::pilot {

namespace {

constexpr const char* kRoadNames[] = {"Road1", "Road2"};

// Aiming: the car looks this far ahead at least, m, and this many seconds of its travel beyond that.
constexpr float kMinLookAhead = 7;      // m
constexpr float kLookAheadTime = 0.7f;  // s
constexpr float kKmhPerMs = 3.6f;
// Steering: the car is steered as a bicycle of this wheelbase whose wheels lock at this angle, which is near
// enough for every car of the game to aim at a point a few car lengths ahead.
constexpr float kWheelBase = 2.6f;       // m
constexpr float kFullLockAngle = 0.6f;   // rad
constexpr float kHalfTurn = 1.5707964f;  // rad
// Keeping the lane: steering against the car's drift across it, share of full lock for each m/s. It damps the
// aim, whose steering answers where the car is and where it points but not where it slides.
constexpr float kSteerPerDriftSpeed = 0.01f;
// Between two frames a car moves across its lane by less than this, m: a bigger step is the course changing
// under it (a new lane, a pass begun or ended) and says nothing of the car's drift.
constexpr float kLongestDriftStep = 1;
// A control may stand this far from the share wanted before a key moves it. At highway speed a hundredth of
// the steering's travel already bends the car's path noticeably, so the key is pulsed frame by frame about
// the share wanted rather than left until the control has strayed far.
constexpr float kControlTolerance = 0.003f;
// Pedals: the share of full throttle for each km/h below the speed wanted, and of full brake for each km/h
// beyond the allowance above it.
constexpr float kThrottlePerKmh = 0.25f;
constexpr float kBrakePerKmh = 0.08f;
constexpr float kOverspeedAllowance = 2;  // km/h coasted through before the brake comes on
// A calm driver's firmest braking, as a share of full brake: harder locks the wheels of a car without ABS and
// spins it.
constexpr float kMostBrake = 0.5f;
// Below this speed the brake is not pressed: a car with an automatic gearbox would take it for reverse.
constexpr float kStandstillKmh = 2;

// Bends: the course is looked at this far ahead in steps of this length, and each bend taken with no more than
// this sideways acceleration, the car slowing for it no harder than this. Both are kept low enough for a tall
// off-roader that runs wide when pushed and brakes with half the pedal: a sports car merely goes round calmly.
constexpr float kBendLookAhead = 200;             // m
constexpr float kBendSampleStep = 10;             // m
constexpr float kCalmLateralAcceleration = 2.5f;  // m/s2
constexpr float kCalmDeceleration = 1.8f;         // m/s2

// Traffic: a car counts as ahead on the course within this range and this far either side of it, and the gap
// kept to it is a standing distance and so many seconds of the car's own travel.
constexpr float kTrafficRange = 80;        // m
constexpr float kSameLane = 2.2f;          // m: a lane's half width and a little of the next
constexpr float kStandingGap = 13;         // m: room to pull out round a car that stands
constexpr float kHeadway = 1.5f;           // s
constexpr float kKmhPerMetreOfGap = 0.6f;  // km/h faster or slower than the car ahead for each metre of gap off

glm::vec2 Ground(glm::vec3 v) { return {v.x, v.z}; }

// The lane points of lane `lane` on every nav of the road, in nav order; nav points without it are left out.
std::vector<glm::vec3> LanePoints(const KorRoad& road, std::size_t lane) {
  std::vector<glm::vec3> points;
  for (const platform::Handle<KorNav>& nav : road.ENavs) {
    if (!nav || lane >= nav->lanes.size() || !nav->lanes[lane]) continue;
    points.push_back(nav->lanes[lane]->position());
  }
  return points;
}

bool RunsInNavOrder(const KorRoad& road, std::size_t lane) {
  return lane < road.LanesDirection.size() && road.LanesDirection[lane] == 1;
}

// The lane's direction of travel at the point of it nearest to `at`.
glm::vec2 TravelDirection(const LaneCourse& lane, glm::vec3 at) {
  const std::optional<glm::vec3> ahead = lane.PointAhead(at, 1);
  const std::optional<glm::vec3> here = lane.PointAhead(at, 0);
  if (!ahead || !here) return glm::vec2(0);
  const glm::vec2 d = Ground(*ahead - *here);
  return glm::length(d) > 0 ? glm::normalize(d) : glm::vec2(0);
}

}  // namespace

// --- The lane ---

LaneCourse::Projection LaneCourse::Project(glm::vec3 at) const {
  Projection best{.offset = std::numeric_limits<float>::max()};
  const glm::vec2 p = Ground(at);
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const glm::vec2 a = Ground(points_[i]), b = Ground(points_[i + 1]);
    const float length = glm::length(b - a);
    if (length <= 0) continue;
    const glm::vec2 along_unit = (b - a) / length;
    const float reach = glm::dot(p - a, along_unit);
    const float along = std::clamp(reach, 0.0f, length);
    const glm::vec2 away = p - (a + along_unit * along);
    const glm::vec2 right{along_unit.y, -along_unit.x};  // in the ground plane, x right of z
    const float distance = glm::length(away);
    if (distance < std::abs(best.offset)) {
      best = {i, i + 2 == points_.size(), along, reach, glm::dot(away, right) >= 0 ? distance : -distance};
    }
  }
  return best;
}

std::optional<glm::vec3> LaneCourse::PointAhead(glm::vec3 at, float distance) const {
  if (points_.size() < 2) return std::nullopt;
  const Projection from = Project(at);
  // The course is behind the car once the car is past the lane's end.
  if (from.last && from.reach > from.along) return std::nullopt;
  float left = from.along + distance;  // m still to go from the segment's start
  for (std::size_t i = from.segment; i + 1 < points_.size(); ++i) {
    const glm::vec3 a = points_[i], b = points_[i + 1];
    const float length = glm::length(Ground(b - a));
    if (left <= length && length > 0) return a + (b - a) * (left / length);
    left -= length;
  }
  // Beyond its last point the lane runs straight on the way its last segment runs, so that a car nearing the
  // end still aims far ahead.
  const glm::vec3 end = points_.back();
  const glm::vec2 last = Ground(end - points_[points_.size() - 2]);
  if (glm::length(last) <= 0) return end;
  const glm::vec2 on = glm::normalize(last) * left;
  return end + glm::vec3(on.x, 0, on.y);
}

float LaneCourse::Offset(glm::vec3 at) const { return Project(at).offset; }

float LaneCourse::Progress(glm::vec3 at) const {
  if (points_.size() < 2) return 0;
  const Projection on = Project(at);
  float run = 0;
  for (std::size_t i = 0; i < on.segment; ++i) run += glm::length(Ground(points_[i + 1] - points_[i]));
  // The projection stops at the lane's ends; the straight runs on either side of them do not.
  const bool before_start = on.segment == 0 && on.reach < on.along;
  const bool beyond_end = on.last && on.reach > on.along;
  return run + (before_start || beyond_end ? on.reach : on.along);
}

std::optional<glm::vec3> ShiftedCourse::PointAhead(glm::vec3 at, float distance) const {
  // The base course's point ahead of where the car would stand on it.
  const std::optional<glm::vec3> here = base_.PointAhead(at, 0);
  std::optional<glm::vec3> point = base_.PointAhead(at, distance);
  const std::optional<glm::vec3> beyond = base_.PointAhead(at, distance + 1);
  if (!here || !point) return std::nullopt;
  const glm::vec2 along = beyond ? Ground(*beyond - *point) : Ground(*point - *here);
  if (glm::length(along) <= 0) return point;
  const glm::vec2 left = glm::normalize(glm::vec2(-along.y, along.x));
  return *point + glm::vec3(left.x, 0, left.y) * shift_;
}

std::vector<LaneCourse> RoadLanes(const platform::World& world) {
  std::vector<LaneCourse> lanes;
  for (const char* name : kRoadNames) {
    const auto* road = world.Find<KorRoad>(name);
    if (!road) continue;
    for (std::size_t lane = 0; lane < static_cast<std::size_t>(std::max(road->lanesCount, 0)); ++lane) {
      std::vector<glm::vec3> points = LanePoints(*road, lane);
      if (points.size() < 2) continue;
      if (!RunsInNavOrder(*road, lane)) std::reverse(points.begin(), points.end());
      lanes.emplace_back(std::move(points));
    }
  }
  return lanes;
}

std::unique_ptr<Course> NearestForwardLane(const std::vector<LaneCourse>& lanes, const CarPose& car) {
  const LaneCourse* nearest = nullptr;
  float nearest_offset = std::numeric_limits<float>::max();
  const glm::vec2 heading = Ground(car.forward);
  for (const LaneCourse& lane : lanes) {
    if (glm::dot(TravelDirection(lane, car.position), heading) <= 0) continue;
    const float offset = std::abs(lane.Offset(car.position));
    if (offset < nearest_offset) {
      nearest = &lane;
      nearest_offset = offset;
    }
  }
  if (!nearest) return nullptr;
  return std::make_unique<LaneCourse>(*nearest);
}

std::unique_ptr<Course> FindCourse(const platform::World& world, const CarPose& car) {
  std::vector<LaneCourse> lanes = RoadLanes(world);
  // Off the road a mission's checkpoints show the way; on it the lanes lead through them.
  if (lanes.empty()) return MissionCourse(world, car);
  return NearestForwardLane(lanes, car);
}

// --- Steering and pedals ---

float LookAhead(float speed_kmh) { return kMinLookAhead + std::max(speed_kmh, 0.0f) / kKmhPerMs * kLookAheadTime; }

// The arc through the car and the target, tangent to the car's heading, and the wheel angle that drives it.
float SteerTowards(const CarPose& car, glm::vec3 target) {
  const glm::vec2 to = Ground(target - car.position);
  const float distance = glm::length(to);
  if (distance <= 0) return 0;
  const float angle = std::atan2(glm::dot(to, Ground(car.right)), glm::dot(to, Ground(car.forward)));
  // A target behind the car (after a spin) takes full lock towards its side, to turn round.
  if (std::abs(angle) > kHalfTurn) return angle > 0 ? 1.0f : -1.0f;
  const float curvature = 2 * std::sin(angle) / distance;  // 1/m
  const float wheel_angle = std::atan(curvature * kWheelBase);
  return std::clamp(wheel_angle / kFullLockAngle, -1.0f, 1.0f);
}

float LaneKeeper::Steer(const CarPose& car, const Course& course, float seconds) {
  const float offset = course.Offset(car.position);
  const float drift = last_offset_ && std::abs(offset - *last_offset_) < kLongestDriftStep && seconds > 0
                          ? (offset - *last_offset_) / seconds
                          : 0;  // m/s to the right
  last_offset_ = offset;
  const std::optional<glm::vec3> target = course.PointAhead(car.position, LookAhead(car.speed_kmh));
  if (!target) return 0;
  return std::clamp(SteerTowards(car, *target) - drift * kSteerPerDriftSpeed, -1.0f, 1.0f);
}

int KeyToward(float wanted, float present) {
  if (wanted > present + kControlTolerance) return 1;
  if (wanted < present - kControlTolerance) return -1;
  return 0;
}

std::optional<CarAhead> NearestCarAhead(const platform::World& world, const CarPose& car, const Course& course) {
  std::optional<CarAhead> nearest;
  for (const KorTrafficCar* other : world.FindObjectsOfType<KorTrafficCar>()) {
    if (!other->valid) continue;
    const glm::vec3 at = other->transform().position();
    const float gap = glm::dot(Ground(at - car.position), glm::normalize(Ground(car.forward)));
    if (gap <= 0 || gap > kTrafficRange || std::abs(course.Offset(at)) > kSameLane) continue;
    if (!nearest || gap < nearest->gap) nearest = CarAhead{gap, other->speed_ms * kKmhPerMs, at};
  }
  return nearest;
}

float GapSpeed(const CarAhead& ahead, float speed_kmh) {
  const float safe_gap = kStandingGap + std::max(speed_kmh, 0.0f) / kKmhPerMs * kHeadway;
  return std::max(ahead.speed_kmh + (ahead.gap - safe_gap) * kKmhPerMetreOfGap, 0.0f);
}

float BendSpeedKmh(const Course& course, glm::vec3 at) {
  float fastest = std::numeric_limits<float>::max();  // m/s
  std::optional<glm::vec3> before = course.PointAhead(at, 0);
  std::optional<glm::vec3> here = course.PointAhead(at, kBendSampleStep);
  for (float s = kBendSampleStep; before && here && s < kBendLookAhead; s += kBendSampleStep) {
    const std::optional<glm::vec3> next = course.PointAhead(at, s + kBendSampleStep);
    if (!next) break;
    const glm::vec2 in = Ground(*here - *before), out = Ground(*next - *here);
    if (glm::length(in) > 0 && glm::length(out) > 0) {
      const float turn = std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f));
      const float curvature = turn / kBendSampleStep;  // 1/m
      if (curvature > 0) {
        const float corner = std::sqrt(kCalmLateralAcceleration / curvature);
        fastest = std::min(fastest, std::sqrt(corner * corner + 2 * kCalmDeceleration * s));
      }
    }
    before = here;
    here = next;
  }
  return fastest * kKmhPerMs;
}

float PedalsFor(float speed_kmh, float target_kmh) {
  const float short_of = target_kmh - speed_kmh;
  if (short_of > 0) return std::min(short_of * kThrottlePerKmh, 1.0f);
  if (speed_kmh < kStandstillKmh) return 0;
  const float over = -short_of - kOverspeedAllowance;
  return over > 0 ? -std::min(over * kBrakePerKmh, kMostBrake) : 0;
}

}  // namespace talvyn::pilot
