#include "content/roads/course.h"

#include <algorithm>
#include <cmath>

#include "content/roads/seeded.h"

namespace talvyn::content {

namespace {

constexpr int kSwings = 3;               // waves of the heading, from long sweeps to shorter bends
constexpr float kLongestSwing = 2600;    // m, one wave of the heading
constexpr float kShortestSwing = 700;    // m: shorter would make bends tighter than a highway's
constexpr float kHeightSmoothing = 120;  // m either way over which the land's heights are averaged
constexpr float kMaxGrade = 0.06f;       // rise per metre

std::vector<float> Headings(std::uint32_t seed, int count, float bends_degrees) {
  Seeded random(seed);
  struct Swing {
    float wavelength, phase, amplitude;
  };
  std::vector<Swing> swings;
  for (int k = 0; k < kSwings; ++k) {
    const float wavelength = kLongestSwing + (kShortestSwing - kLongestSwing) * k / (kSwings - 1.0f);
    swings.push_back({wavelength * random.Range(0.85f, 1.15f), random.Range(0.f, 6.2832f),
                      glm::radians(bends_degrees) * (k == 0 ? 0.6f : 0.45f) * random.Range(0.7f, 1.f)});
  }
  std::vector<float> heading(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float s = i * Course::kSpacing;
    float angle = 0;
    for (const Swing& w : swings) angle += w.amplitude * std::sin(6.2832f * s / w.wavelength + w.phase);
    heading[static_cast<std::size_t>(i)] = angle;
  }
  // The road leaves its start along +z whatever its waves say there.
  const float first = heading.front();
  for (float& angle : heading) angle -= first;
  return heading;
}

// The land's heights averaged along the road, then held to a highway's grade both ways.
void SmoothHeights(std::vector<glm::vec3>& points) {
  const int n = static_cast<int>(points.size());
  const int reach = static_cast<int>(kHeightSmoothing / Course::kSpacing);
  std::vector<float> sum(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i) sum[i + 1] = sum[i] + points[i].y;
  std::vector<float> height(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int a = std::max(0, i - reach), b = std::min(n, i + reach + 1);
    height[i] = (sum[b] - sum[a]) / (b - a);
  }
  const float step = kMaxGrade * Course::kSpacing;
  for (int i = 1; i < n; ++i) height[i] = std::clamp(height[i], height[i - 1] - step, height[i - 1] + step);
  for (int i = n - 2; i >= 0; --i) height[i] = std::clamp(height[i], height[i + 1] - step, height[i + 1] + step);
  for (int i = 0; i < n; ++i) points[i].y = height[i];
}

}  // namespace

Course Course::Generate(std::uint32_t seed, float length, float bends_degrees,
                        const std::function<float(float, float)>& land, glm::vec3 origin) {
  Course course;
  const int count = static_cast<int>(std::ceil(length / kSpacing)) + 1;
  const std::vector<float> heading = Headings(seed, count, bends_degrees);
  glm::vec3 at = origin;
  for (int i = 0; i < count; ++i) {
    at.y = land(at.x, at.z);
    course.points_.push_back(at);
    at += kSpacing * glm::vec3(std::sin(heading[i]), 0, std::cos(heading[i]));
  }
  SmoothHeights(course.points_);
  course.length_ = (count - 1) * kSpacing;
  return course;
}

CourseFrame Course::At(float s) const {
  s = std::clamp(s, 0.f, length_);
  const int last = static_cast<int>(points_.size()) - 1;
  const int i = std::min(static_cast<int>(s / kSpacing), last - 1);
  const float t = s / kSpacing - static_cast<float>(i);
  CourseFrame frame;
  frame.s = s;
  frame.position = glm::mix(points_[i], points_[i + 1], t);
  // The direction blends between the pieces' own, so frames turn smoothly through each point.
  auto piece = [&](int k) {
    return glm::normalize(points_[std::clamp(k, 0, last - 1) + 1] - points_[std::clamp(k, 0, last - 1)]);
  };
  const glm::vec3 before = piece(i - 1), here = piece(i), after = piece(i + 1);
  frame.forward = glm::normalize(t < 0.5f ? glm::mix(glm::mix(before, here, 0.5f), here, 2 * t)
                                          : glm::mix(here, glm::mix(here, after, 0.5f), 2 * t - 1));
  frame.right = glm::normalize(glm::vec3(frame.forward.z, 0, -frame.forward.x));
  return frame;
}

float Course::Turn(float s) const {
  const float span = 50;  // m either way
  const glm::vec3 a = At(s - span).forward, b = At(s + span).forward;
  const float dot = std::clamp(a.x * b.x + a.z * b.z, -1.f, 1.f);
  return glm::degrees(std::acos(dot)) * 100 / (2 * span);
}

}  // namespace talvyn::content
