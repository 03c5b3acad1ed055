#pragma once
// How the pilot drives along a road with the ordinary controls: a course to follow (a lane of the scene's
// road), a point ahead on it, a steering amount towards that point, a pedal amount that holds a speed and the
// gap to the traffic ahead, and the
// key pulses that bring the steering wheel and the pedals to those amounts with keys that are either down or up.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class World;
}  // namespace platform

namespace talvyn::pilot {

// Where the car is and how it moves, in the world.
struct CarPose {
  glm::vec3 position{0};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};
  float speed_kmh = 0;  // along the nose; negative while rolling backwards
};

// What the car follows.
class Course {
 public:
  virtual ~Course() = default;
  // The point `distance` metres on from where the car is, or none once the course is behind it.
  virtual std::optional<glm::vec3> PointAhead(glm::vec3 at, float distance) const = 0;
  // How far the car stands from the course, m in the ground plane: above 0 to the right of it as the course
  // runs, below 0 to the left.
  virtual float Offset(glm::vec3 at) const = 0;
  // How far along the course the car is, m from its start; before the start and beyond the end the course is
  // taken to run on straight.
  virtual float Progress(glm::vec3 at) const = 0;
};

// One lane of a road, its lane points in the order cars travel it.
class LaneCourse : public Course {
 public:
  explicit LaneCourse(std::vector<glm::vec3> points) : points_(std::move(points)) {}
  std::optional<glm::vec3> PointAhead(glm::vec3 at, float distance) const override;
  float Offset(glm::vec3 at) const override;
  float Progress(glm::vec3 at) const override;

 private:
  struct Projection {
    std::size_t segment = 0;  // from points_[segment] to points_[segment + 1]
    bool last = false;        // the lane's last segment
    float along = 0;          // m from the segment's start
    float reach = 0;          // m from the segment's start along its line, before its start or beyond its end
    float offset = 0;         // m from the segment, in the ground plane, above 0 to its right
  };
  Projection Project(glm::vec3 at) const;

  std::vector<glm::vec3> points_;
};

// Another course moved sideways: `shift` metres to the left of it, as the car passes something standing in its
// lane.
class ShiftedCourse : public Course {
 public:
  ShiftedCourse(const Course& base, float shift) : base_(base), shift_(shift) {}
  std::optional<glm::vec3> PointAhead(glm::vec3 at, float distance) const override;
  float Offset(glm::vec3 at) const override { return base_.Offset(at) + shift_; }
  float Progress(glm::vec3 at) const override { return base_.Progress(at); }

 private:
  const Course& base_;
  float shift_;  // m to the left
};

// The lanes of the scene's roads ("Road1", "Road2"), each in its direction of travel.
std::vector<LaneCourse> RoadLanes(const platform::World& world);

// The nearest lane whose traffic runs the way the car faces; none when the scene has no road or every lane
// runs against the car.
std::unique_ptr<Course> NearestForwardLane(const std::vector<LaneCourse>& lanes, const CarPose& car);

// What the car follows: the nearest lane ahead on the road, or off the road the checkpoints of a mission.
std::unique_ptr<Course> FindCourse(const platform::World& world, const CarPose& car);

// How far ahead the car aims, m: farther the faster it goes, so it turns in smoothly.
float LookAhead(float speed_kmh);

// The steering that points the car at `target`: -1 full left to 1 full right.
float SteerTowards(const CarPose& car, glm::vec3 target);

// Steering that keeps the car on its course: it aims at the point ahead, farther the faster the car goes, and
// steers against the car's drift across the course, which it measures from one frame to the next.
class LaneKeeper {
 public:
  // `seconds` since the last call.
  float Steer(const CarPose& car, const Course& course, float seconds);
  // Forgets the drift measured so far, as the car is given another course.
  void Reset() { last_offset_.reset(); }

 private:
  std::optional<float> last_offset_;  // m, at the last call
};

// The key to hold this frame to move a control that the key pushes towards its end while it is held and that
// comes back by itself when the key is up (the steering wheel, a pedal): 1 push it up, -1 down, 0 let it be.
// Pulsed this way, the key keeps the control near any share wanted.
int KeyToward(float wanted, float present);

// The nearest traffic car ahead of the car on its course.
struct CarAhead {
  float gap = 0;        // m from the car to it
  float speed_kmh = 0;  // its own speed
  glm::vec3 position{0};
};
std::optional<CarAhead> NearestCarAhead(const platform::World& world, const CarPose& car, const Course& course);

// The most the car may go with that car ahead: its speed, less when the gap is short of a safe one, more when
// the gap is long.
float GapSpeed(const CarAhead& ahead, float speed_kmh);

// The fastest the car may go now so as to take the bends of the course ahead calmly, slowing for each in time.
float BendSpeedKmh(const Course& course, glm::vec3 at);

// The pedals that bring the speed to `target_kmh`: above 0 the throttle, below 0 the brake, 0..1 each.
float PedalsFor(float speed_kmh, float target_kmh);

}  // namespace talvyn::pilot
