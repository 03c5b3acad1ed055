#pragma once
// A highway's course: its centre line as points a few metres apart, from the road's start (s = 0) to its end,
// bending either way of a general line and rising and falling with the land. Everything along the road (the
// carriageway, the markings, the nav points, the start points and exits, what stands beside it) is placed in
// the frames of this line.

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace talvyn::content {

struct CourseFrame {
  glm::vec3 position{0};  // on the centre line, at the road's surface
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};  // level, square to forward
  float s = 0;               // m along the road

  // A point `across` metres to the right of the centre line (left when negative) and `up` metres above it.
  glm::vec3 Beside(float across, float up = 0) const { return position + right * across + glm::vec3(0, up, 0); }
};

class Course {
 public:
  static constexpr float kSpacing = 5;  // m between the centre line's points

  // The plan of the line comes from the seed and the bends; the heights follow `land` smoothed into a road that
  // climbs no steeper than a highway may.
  static Course Generate(std::uint32_t seed, float length, float bends_degrees,
                         const std::function<float(float, float)>& land, glm::vec3 origin = glm::vec3(0));

  float length() const { return length_; }
  const std::vector<glm::vec3>& points() const { return points_; }
  // The frame at `s`, clamped to the road, between the points.
  CourseFrame At(float s) const;
  // How sharply the road turns at `s`, in degrees per 100 m (either way).
  float Turn(float s) const;

 private:
  std::vector<glm::vec3> points_;
  float length_ = 0;
};

}  // namespace talvyn::content
