#include "content/roads/roadside.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "content/kit/mesh/extrude.h"
#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/road_sections.h"
#include "content/roads/highway.h"
#include "content/roads/painted_part.h"

namespace talvyn::content {

namespace {

using platform::Color;

constexpr float kPostSpacing = 50;    // m between marker posts on each side
constexpr float kLampSpacing = 42;    // m
constexpr float kLampHeight = 8.5f;   // m
constexpr float kSignSpacing = 1000;  // m between kilometre signs
constexpr float kStationLamps = 160;  // m either side of the station that are lit whatever the row says

constexpr Color kWhite{0.93f, 0.93f, 0.9f, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.09f, 1};
constexpr Color kGrey{0.55f, 0.56f, 0.58f, 1};
constexpr Color kDarkGrey{0.3f, 0.31f, 0.33f, 1};
constexpr Color kSignBlue{0.1f, 0.28f, 0.62f, 1};
constexpr Color kSignGreen{0.1f, 0.45f, 0.25f, 1};
constexpr Color kRed{0.78f, 0.12f, 0.1f, 1};
constexpr Color kLampGlass{1, 0.93f, 0.75f, 1};
constexpr Color kWindow{0.16f, 0.2f, 0.26f, 1};

void MarkerPost(Scenery& out, const Highway& h, const CourseFrame& f, float side) {
  glm::vec3 at = f.Beside(side * (h.half_width + 1.9f));
  at.y = f.position.y - 0.12f;  // on the verge, a little under the asphalt's edge
  const glm::mat4 m = Frame(at, f.forward);
  AddBox(out.mesh, m, {0, 0, 0}, {0.12f, 1.05f, 0.1f}, kWhite);
  AddBox(out.mesh, m, {0, 0.78f, 0}, {0.125f, 0.2f, 0.105f}, kBlack);
  // The reflector faces oncoming traffic: red on the right, white on the left as seen by the driver.
  AddBox(out.glow, m, {0, 0.82f, -0.055f * side}, {0.06f, 0.1f, 0.01f}, side > 0 ? kRed : kWhite);
}

// A lamp post's foot on the verge, its local +z reaching out over the road.
glm::mat4 LampFrame(const Highway& h, const CourseFrame& f, float side) {
  glm::vec3 at = f.Beside(side * (h.half_width + 2.9f));
  at.y = f.position.y - 0.2f;
  return Frame(at, f.forward, side > 0 ? -90.f : 90.f);
}

constexpr glm::vec3 kLampGlassAt{0, kLampHeight - 0.29f, 1.8f};  // in the post's frame

void LampPost(Scenery& out, const Highway& h, const CourseFrame& f, float side) {
  const glm::mat4 m = LampFrame(h, f, side);
  const glm::vec3 at(m[3]);
  AddPainted(out.mesh, kit::Cylinder(0.1f, kLampHeight, 6),
             m * glm::translate(glm::mat4(1), {0, 0.5f * kLampHeight, 0}), kGrey);
  AddBox(out.mesh, m, {0, kLampHeight - 0.1f, 0.9f}, {0.1f, 0.1f, 1.9f}, kGrey);
  AddBox(out.mesh, m, {0, kLampHeight - 0.25f, 1.8f}, {0.35f, 0.18f, 0.7f}, kDarkGrey);
  AddBox(out.glow, m, kLampGlassAt, {0.28f, 0.05f, 0.6f}, kLampGlass);
  out.solids.push_back({at + glm::vec3(0, 0.5f * kLampHeight, 0), {0.3f, kLampHeight, 0.3f}, 0});
}

// A sign on two legs facing the traffic it is for, `plate` wide and `tall` high, its plate's foot at 1.6 m.
void Sign(Scenery& out, const Highway& h, const CourseFrame& f, float side, glm::vec2 plate, const Color& colour) {
  glm::vec3 at = f.Beside(side * (h.half_width + 3.2f));
  at.y = f.position.y - 0.2f;
  const glm::mat4 m = Frame(at, side > 0 ? -f.forward : f.forward);
  for (const float leg : {-0.35f * plate.x, 0.35f * plate.x})
    AddBox(out.mesh, m, {leg, 0, 0}, {0.08f, 1.7f + plate.y, 0.08f}, kGrey);
  AddBox(out.mesh, m, {0, 1.6f, 0.06f}, {plate.x + 0.08f, plate.y + 0.08f, 0.04f}, kWhite);
  AddBox(out.mesh, m, {0, 1.64f, 0.085f}, {plate.x, plate.y, 0.02f}, colour);
  // White bars on the plate: the distance or the place it names, as a driver reads it in passing.
  for (int k = 0; k < 2; ++k) {
    AddBox(out.mesh, m, {0, 1.64f + plate.y * (0.3f + 0.35f * k), 0.1f}, {plate.x * (0.7f - 0.2f * k), 0.12f, 0.01f},
           kWhite);
  }
  out.solids.push_back({at + glm::vec3(0, 1, 0), {plate.x, 2, 0.3f}, 0});
}

bool Lit(const Highway& h, float s) { return h.row.lamps || std::abs(s - h.station_s) < kStationLamps; }

// Each lamp post from s0 to s1 by its frame and side: one side after the other along a lit road, both sides
// by the station.
template <class Post>
void ForEachLamp(const Highway& h, float s0, float s1, Post&& post) {
  for (float s = std::ceil(s0 / kLampSpacing) * kLampSpacing; s < s1; s += kLampSpacing) {
    if (!Lit(h, s)) continue;
    const float side = (static_cast<int>(s / kLampSpacing) % 2 == 0 || !h.row.lamps) ? 1.f : -1.f;
    post(h.course.At(s), side);
    if (std::abs(s - h.station_s) < kStationLamps) post(h.course.At(s), -side);
  }
}

}  // namespace

std::vector<glm::vec3> LampHeads(const Highway& h) {
  std::vector<glm::vec3> heads;
  ForEachLamp(h, 0, h.course.length(), [&](const CourseFrame& f, float side) {
    heads.push_back(glm::vec3(LampFrame(h, f, side) * glm::vec4(kLampGlassAt, 1)));
  });
  return heads;
}

std::vector<glm::vec3> WindowPanes(const House& house) {
  const int windows = house.size.x > 8 ? 3 : 2;
  std::vector<glm::vec3> panes;
  panes.reserve(static_cast<std::size_t>(windows));
  for (int k = 0; k < windows; ++k) {
    panes.push_back({(k - 0.5f * (windows - 1)) * house.size.x / windows, 1.18f, 0.5f * house.size.z + 0.05f});
  }
  return panes;
}

Scenery RoadsideStretch(const Highway& h, float s0, float s1) {
  Scenery out;
  for (float s = std::ceil(s0 / kPostSpacing) * kPostSpacing; s < s1; s += kPostSpacing) {
    const CourseFrame f = h.course.At(s);
    MarkerPost(out, h, f, 1);
    MarkerPost(out, h, f, -1);
  }
  ForEachLamp(h, s0, s1, [&](const CourseFrame& f, float side) { LampPost(out, h, f, side); });
  for (float s = std::ceil(s0 / kSignSpacing) * kSignSpacing; s < s1; s += kSignSpacing) {
    if (s <= 0) continue;
    Sign(out, h, h.course.At(s), 1, {0.9f, 0.6f}, kSignBlue);
  }
  // The station is announced 300 m ahead in both directions.
  for (const float ahead : {-300.f, 300.f}) {
    const float s = h.station_s + ahead;
    if (s >= s0 && s < s1) Sign(out, h, h.course.At(s), ahead < 0 ? 1.f : -1.f, {1.6f, 1.1f}, kSignGreen);
  }
  return out;
}

Scenery RoadEnds(const Highway& h) {
  Scenery out;
  for (const float s : {0.f, h.course.length()}) {
    const CourseFrame f = h.course.At(s);
    const glm::mat4 m = Frame(f.position - glm::vec3(0, 0.1f, 0), f.forward);
    const float across = h.half_width + Highway::kVerge;
    // Red-and-white blocks across the road and its verges.
    for (float x = -across; x < across; x += 1.5f) {
      AddBox(out.mesh, m, {x + 0.75f, 0, 0}, {1.45f, 0.9f, 0.6f},
             static_cast<int>((x + across) / 1.5f) % 2 ? kRed : kWhite);
    }
    out.solids.push_back({f.position + glm::vec3(0, 1, 0),
                          {2 * across, 2.2f, 1.2f},
                          glm::degrees(std::atan2(f.forward.x, f.forward.z))});
  }
  return out;
}

Scenery Village(const Highway& h) {
  Scenery out;
  for (const House& house : h.houses) {
    const glm::mat4 m = Frame(house.position, {0, 0, 1}, house.yaw);
    const glm::vec3 size = house.size;
    // A plinth that reaches into the ground wherever the land falls away under the house.
    AddBox(out.mesh, m, {0, -1.2f, 0}, {size.x + 0.3f, 1.4f, size.z + 0.3f}, kDarkGrey);
    AddBox(out.mesh, m, {0, 0.2f, 0}, size, house.wall);
    // A gable roof along the house's width: two slopes and two triangles.
    const float rise = 0.45f * size.z, eave = 0.4f, top = 0.2f + size.y;
    kit::MeshData roof;
    const float hx = 0.5f * size.x + eave, hz = 0.5f * size.z + eave;
    auto v = [&](glm::vec3 p, glm::vec3 n) { return roof.AddVertex(p, n, {p.x, p.z}); };
    const glm::vec3 nf = glm::normalize(glm::vec3(0, hz, rise)), nb = glm::normalize(glm::vec3(0, hz, -rise));
    const std::uint32_t a = v({-hx, top, hz}, nf), b = v({hx, top, hz}, nf), c = v({hx, top + rise, 0}, nf),
                        d = v({-hx, top + rise, 0}, nf);
    kit::AddTriangleFacing(roof, 0, a, d, c, nf);
    kit::AddTriangleFacing(roof, 0, a, c, b, nf);
    const std::uint32_t e = v({-hx, top, -hz}, nb), g = v({hx, top, -hz}, nb), i = v({hx, top + rise, 0}, nb),
                        j = v({-hx, top + rise, 0}, nb);
    kit::AddTriangleFacing(roof, 0, e, g, i, nb);
    kit::AddTriangleFacing(roof, 0, e, i, j, nb);
    AddPainted(out.mesh, roof, m, house.roof);
    kit::MeshData gables;
    for (const float x : {-0.5f * size.x, 0.5f * size.x}) {
      const glm::vec3 n{x > 0 ? 1.f : -1.f, 0, 0};
      const std::uint32_t p = gables.AddVertex({x, top, -0.5f * size.z}, n, {0, 0});
      const std::uint32_t q = gables.AddVertex({x, top, 0.5f * size.z}, n, {1, 0});
      const std::uint32_t r = gables.AddVertex({x, top + rise - 0.05f, 0}, n, {0.5f, 1});
      kit::AddTriangleFacing(gables, 0, p, q, r, n);
    }
    AddPainted(out.mesh, gables, m, house.wall);
    // Windows on the front and a door.
    for (const glm::vec3& pane : WindowPanes(house)) {
      AddBox(out.mesh, m, pane - glm::vec3(0, 0.08f, 0.03f), {1.15f, 1.35f, 0.05f}, house.trim);
      AddBox(out.glow, m, pane, kWindowPane, kWindow);
    }
    AddBox(out.mesh, m, {0.5f * size.x - 1.2f, 0.2f, -0.5f * size.z - 0.03f}, {1, 2.1f, 0.06f}, house.roof);
    out.solids.push_back({house.position + glm::vec3(0, 0.2f + 0.5f * size.y, 0), size, house.yaw});
  }
  return out;
}

glm::vec3 StationPosition(const Highway& h) {
  const CourseFrame f = h.course.At(h.station_s);
  return f.Beside(h.station_side * (h.half_width + 0.5f * Highway::kStationDepth));
}

Scenery ServiceStation(const Highway& h, kit::MeshData& forecourt) {
  Scenery out;
  const CourseFrame f = h.course.At(h.station_s);
  const float side = h.station_side;
  const float road_edge = f.position.y;
  // The forecourt: from the asphalt's edge outwards, level with it across and following the road along.
  const glm::vec3 middle = StationPosition(h);
  const glm::mat4 pad = Frame({middle.x, road_edge, middle.z}, f.forward);
  kit::SweepShape apron{.points = {{h.half_width - 0.02f, 0},
                                   {h.half_width + Highway::kStationDepth, 0},
                                   {h.half_width + Highway::kStationDepth, -1}},
                        .u = {0, Highway::kStationDepth / 3, Highway::kStationDepth / 3 + 0.33f}};
  if (side < 0) apron = kit::Mirrored(apron);
  kit::SweepPath along{.metres_per_v = 3};
  for (float s = h.station_s - 0.5f * Highway::kStationLength; s <= h.station_s + 0.5f * Highway::kStationLength;
       s += 5) {
    along.points.push_back(h.course.At(s).position);
  }
  kit::Append(forecourt, kit::Extrude(apron, along));
  // Local x runs away from the road on the station's side.
  const glm::mat4 m = pad * glm::scale(glm::mat4(1), {side, 1, 1});
  const float canopy_x = -2;
  for (const float x : {canopy_x - 5, canopy_x + 5}) {
    // Down into the forecourt, which falls with the road under the level canopy.
    for (const float z : {-8.f, 8.f}) AddBox(out.mesh, m, {x, -1, z}, {0.45f, 6.2f, 0.45f}, kWhite);
    out.solids.push_back({glm::vec3(m * glm::vec4(x, 2.6f, 0, 1)),
                          {0.5f, 5.2f, 16.5f},
                          glm::degrees(std::atan2(f.forward.x, f.forward.z))});
  }
  AddBox(out.mesh, m, {canopy_x, 5.2f, 0}, {14, 0.5f, 22}, kWhite);
  AddBox(out.mesh, m, {canopy_x, 5.05f, 0}, {14.2f, 0.35f, 22.2f}, kSignGreen);
  AddBox(out.glow, m, {canopy_x, 5.0f, 0}, {12, 0.05f, 20}, kLampGlass);
  // Two pump islands under the canopy.
  for (const float z : {-4.f, 4.f}) {
    AddBox(out.mesh, m, {canopy_x, -0.3f, z}, {1.2f, 0.5f, 5}, kGrey);
    for (const float p : {-1.4f, 1.4f}) {
      AddBox(out.mesh, m, {canopy_x, 0.2f, z + p}, {0.8f, 1.7f, 0.5f}, kWhite);
      AddBox(out.mesh, m, {canopy_x, 1.25f, z + p}, {0.82f, 0.35f, 0.52f}, kSignGreen);
    }
  }
  // The shop at the back of the forecourt, its glass front towards the pumps.
  const float shop_x = 0.5f * Highway::kStationDepth - 5;
  AddBox(out.mesh, m, {shop_x, -1.2f, 0}, {8, 5.2f, 18}, {0.88f, 0.87f, 0.83f, 1});
  AddBox(out.mesh, m, {shop_x, 3.6f, 0}, {8.4f, 0.5f, 18.4f}, kSignGreen);
  AddBox(out.glow, m, {shop_x - 4.02f, 0.4f, 0}, {0.04f, 2.4f, 14}, kWindow);
  out.solids.push_back({glm::vec3(m * glm::vec4(shop_x, 1.7f, 0, 1)),
                        {8, 4.6f, 18},
                        glm::degrees(std::atan2(f.forward.x, f.forward.z))});
  // A tall price board by the road.
  const glm::vec3 board =
      glm::vec3(m * glm::vec4(-0.5f * Highway::kStationDepth + 3, 0, -0.5f * Highway::kStationLength + 2, 1));
  const glm::mat4 b = Frame(board, f.forward);
  AddBox(out.mesh, b, {0, 0, 0}, {0.3f, 6, 0.3f}, kGrey);
  AddBox(out.mesh, b, {0, 6, 0}, {2.2f, 3, 0.4f}, kSignGreen);
  AddBox(out.glow, b, {0, 6.3f, 0}, {1.8f, 2.2f, 0.44f}, kWhite);
  out.solids.push_back({board + glm::vec3(0, 4, 0), {2.2f, 8, 0.5f}, 0});
  return out;
}

}  // namespace talvyn::content
