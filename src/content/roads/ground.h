#pragma once
// The land of a highway: gently rolling country whose hills grow towards the horizon, pressed into hollows
// where lakes lie and flattened into a bed under the road and its verges, so that the road never floats or
// sinks. The meshes and colliders of the land are made from Height() (terrain.h).

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "content/roads/course.h"

namespace talvyn::content {

struct Lake {
  glm::vec2 centre{0};  // x, z
  float radius = 40;    // m of open water
  float level = 0;      // m, the surface
};

class Ground {
 public:
  static constexpr float kBedDepth = 0.4f;  // m: the land under the carriageway lies this far below it

  Ground(std::uint32_t seed, float hills);

  // The land before the road is laid: rolling hills and the lakes' hollows.
  float Natural(float x, float z) const;
  // The same, told how far the road is, which spares the horizon's rise near the road.
  float Natural(float x, float z, float road_distance) const;

  // Lays the road's bed: the land within `flat_half_width` of the centre line lies just under the road, and
  // rises or falls back to its own height over the next stretch.
  void LayRoad(const Course& course, float flat_half_width);
  // Lakes at random places beside the road, away from `keep_clear` (m along the road, such as the station).
  void PlaceLakes(int count, const std::vector<float>& keep_clear);
  // A lake at a chosen place; its surface stands a little under the lowest point of its shore.
  void PlaceLakeAt(glm::vec2 centre, float radius);
  const std::vector<Lake>& lakes() const { return lakes_; }
  // A level pad for a building or a forecourt: the land within the rectangle (centre, half sizes along the
  // level `across` direction and square to it) lies at `level`, and returns to its own height around it.
  struct Pad {
    glm::vec2 centre{0};
    glm::vec2 across{1, 0};  // unit
    glm::vec2 half{5, 5};    // m along across, and square to it
    float level = 0;
  };
  void AddPad(const Pad& pad) { pads_.push_back(pad); }
  // Widens the road's bed on one side (+1 right) to `half_width` between s0 and s1, for a forecourt that
  // follows the road.
  struct Widening {
    float s0 = 0, s1 = 0;
    float side = 1;
    float half_width = 0;
  };
  void Widen(const Widening& widening) { widenings_.push_back(widening); }
  // Whether a point lies on a pad or a lake, with `margin` metres to spare.
  bool Occupied(float x, float z, float margin) const;

  // The finished land.
  float Height(float x, float z) const;

  // Where the road is from a point: its distance from the centre line (in the ground plane), the road's height
  // there, and how far along the road it is.
  struct Near {
    float distance;
    float road_height;
    float s;
    float side = 0;  // +1 right of the road, -1 left
  };
  Near NearRoad(float x, float z) const;
  // The course's box in the ground plane (x, z min and max).
  glm::vec4 CourseBox() const { return box_; }

 private:
  float Hollows(float x, float z, float land) const;
  int Cell(float x, float z) const;

  std::uint32_t seed_;
  float hills_;
  glm::vec2 offset_{0};
  const Course* course_ = nullptr;
  float flat_half_width_ = 0;
  std::vector<Lake> lakes_;
  std::vector<Pad> pads_;
  std::vector<Widening> widenings_;
  // The nearest centre-line piece of each 5 m cell near the road (-1 beyond reach), for exact distances.
  std::vector<int> nearest_;
  glm::ivec2 cells_{0};
  glm::vec2 origin_{0};
  glm::vec4 box_{0};
  std::vector<glm::vec2> sparse_;  // the centre line every 50 m, for distances far from the road
};

}  // namespace talvyn::content
