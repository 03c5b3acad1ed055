/*
 * Scatters plants along roads and over fields, drawing places, kinds, turns and sizes from one
 * seeded random sequence. PlantForest follows the road's centre line with Scatter, once for the
 * trees and again for the undergrowth, and PlantMeadow throws points over a rectangle. Both choose
 * a kind with Pick and hand it to a Planter, which asks the ground for a height and appends a
 * record to ScenePlants. Since a single sequence feeds the whole run, adding or removing one draw
 * changes the plants that come after it.
 */
#include "content/plants/planting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/helpers/t4c.h"
#include "platform/math/random.h"
#include "platform/math/rotation.h"
#include "world/plants/scene_plants.h"

namespace talvyn::content {

namespace {

constexpr float kSquareMetresPerHectare = 10000;
constexpr float kEdgeBand = 8;                 // m of thinner forest along its edge
constexpr float kEdgeThinning = 0.6f;          // share of trees kept in that band
constexpr float kUndergrowthPerHectare = 700;  // along the edge at undergrowth 1
constexpr float kUndergrowthBefore = 5;        // m in front of the first trees
constexpr float kUndergrowthInside = 7;        // m behind them

// Which plants grow where: the name, and how often it is drawn among its group.
struct Choice {
  std::string_view name;
  float weight;
};
// Weights count only against the total of their own table. These add up to 24, so fir1 with 3 is
// drawn once in 8 and fir2 with 4 once in 6; a new entry makes the others rarer.
constexpr std::array<Choice, 11> kConifers{{{"fir1", 3},
                                            {"fir2", 4},
                                            {"fir3", 4},
                                            {"fir4", 3},
                                            {"fir10", 1.5f},
                                            {"fir5", 2},
                                            {"fir6", 2},
                                            {"fir7", 1.5f},
                                            {"fir8", 1},
                                            {"fir9", 1.5f},
                                            {"fir11", 0.5f}}};
constexpr std::array<Choice, 9> kBroadleaves{{{"tree1", 4},
                                              {"tree2", 3},
                                              {"tree3", 1.5f},
                                              {"tree4", 1},
                                              {"tree5", 2},
                                              {"tree6", 1.5f},
                                              {"tree7", 1.5f},
                                              {"tree8", 0.5f},
                                              {"tree9", 2}}};
constexpr std::array<Choice, 9> kEdgePlants{{{"grass14", 3},
                                             {"grass15", 2},
                                             {"grass16", 1.5f},
                                             {"grass7", 3},
                                             {"grass5", 3},
                                             {"grass1", 2},
                                             {"grass3", 2},
                                             {"fir11", 0.6f},
                                             {"tree9", 0.4f}}};
constexpr std::array<Choice, 6> kGrasses{
    {{"grass1", 4}, {"grass2", 4}, {"grass3", 3}, {"grass4", 1.5f}, {"grass5", 1}, {"grass6", 3}}};
constexpr std::array<Choice, 5> kFlowers{
    {{"grass8", 4}, {"grass9", 3}, {"grass10", 3}, {"grass11", 2}, {"grass12", 0.5f}}};
constexpr std::array<Choice, 3> kBushes{{{"grass14", 2}, {"grass15", 1}, {"grass16", 1}}};
constexpr std::array<Choice, 4> kLoneTrees{{{"tree1", 2}, {"tree3", 1}, {"tree5", 1}, {"tree7", 1}}};

// Draws a name with a chance in proportion to its weight, by taking the weights off a roll until
// it is used up. Among the bushes, with weights 2, 1 and 1, a roll of 2.5 falls to 0.5 and then to
// -0.5, which gives grass15.
template <std::size_t N>
std::string_view Pick(platform::Random& random, const std::array<Choice, N>& choices) {
  float total = 0;
  for (const Choice& c : choices) total += c.weight;
  float roll = random.Range(0.0f, total);
  for (const Choice& c : choices) {
    if ((roll -= c.weight) <= 0) return c.name;
  }
  // Reached only if rounding leaves a little of the roll after the last weight.
  return choices.back().name;
}

// Turns a name and a point into a record and counts the records it added. It holds references to
// the plants and the ground function, so both must outlive it; here it lives only within one call.
class Planter {
 public:
  Planter(ScenePlants& plants, const GroundAt& ground, std::uint32_t seed)
      : plants_(plants), ground_(ground), random_(seed) {}

  // Handed out by reference so that scattering and choosing draw from the same sequence as the
  // turns and sizes; a copy would repeat numbers.
  platform::Random& random() { return random_; }
  int added() const { return added_; }

  void Plant(std::string_view name, glm::vec2 xz, float min_scale = 0.8f, float max_scale = 1.2f) {
    const int type = T4C::GetPlantNumber(name);
    // Both draws come before the early returns, so an unknown name or a refused point uses up as
    // many numbers as a planted one, and a change in the ground does not reshuffle the plants that
    // follow.
    const float yaw = random_.Range(0.0f, 360.0f);
    const float scale = random_.Range(min_scale, max_scale);
    if (type < 0) return;
    // Without a ground function the plants stand at height 0; a function that returns nothing
    // refuses the point.
    const std::optional<float> height = ground_ ? ground_(xz) : std::optional<float>(0.0f);
    if (!height) return;
    const glm::quat q = platform::Euler(0, yaw, 0);
    PlantRecord r;
    r.plant_type = static_cast<std::uint8_t>(type);
    // The under_ pose starts out the same as the plant's own.
    r.posX = r.under_posX = xz.x;
    r.posY = r.under_posY = *height;
    r.posZ = r.under_posZ = xz.y;
    r.rotX = r.under_rotX = q.x;
    r.rotY = r.under_rotY = q.y;
    r.rotZ = r.under_rotZ = q.z;
    r.rotW = r.under_rotW = q.w;
    r.scaleX = r.scaleY = r.scaleZ = scale;
    plants_.records.push_back(r);
    ++added_;
  }

 private:
  ScenePlants& plants_;
  const GroundAt& ground_;
  platform::Random random_;
  int added_ = 0;
};

glm::vec2 Plan(glm::vec3 p) { return {p.x, p.z}; }

// The shortest distance in the plan from `point` to the path's segments around segment `near`.
float DistanceToPath(std::span<const glm::vec3> path, std::size_t near, glm::vec2 point) {
  constexpr std::size_t kWindow = 24;
  // The index is unsigned, so it is compared before subtracting; near the start of the path the
  // window simply begins at 0. At most 49 segments are tested, 24 on either side of `near`, which
  // keeps the cost per point the same however long the road is.
  const std::size_t first = near > kWindow ? near - kWindow : 0;
  const std::size_t last = std::min(path.size() - 1, near + kWindow + 1);
  float best = 1e9f;
  for (std::size_t i = first; i < last; ++i) {
    const glm::vec2 a = Plan(path[i]), b = Plan(path[i + 1]);
    const glm::vec2 ab = b - a;
    // Projects the point on the segment and clamps to its ends. The small floor keeps two equal
    // path points from causing a division by zero.
    const float t = std::clamp(glm::dot(point - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    best = std::min(best, glm::length(point - (a + ab * t)));
  }
  return best;
}

// Scatters points over the band from `from` to `to` m beside the path, one per cell of a jittered grid of
// `spacing` m, and hands each with its distance from the centre line to `plant`.
template <class PlantAt>
void Scatter(std::span<const glm::vec3> path, float side, float from, float to, float spacing, platform::Random& random,
             PlantAt&& plant) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const glm::vec2 a = Plan(path[i]), b = Plan(path[i + 1]);
    const float length = glm::length(b - a);
    // Coinciding path points give no direction, so their segment is skipped.
    if (length < 1e-3f) continue;
    const glm::vec2 along = (b - a) / length;
    // Travelling towards +z, `along` is (0, 1) and this is (1, 0), so side +1 goes to +x and -1 to
    // -x.
    const glm::vec2 right{along.y, -along.x};
    // Rounds to whole cells, at least one each way, and stretches them to fill the segment and the
    // band. At 260 trees per hectare the spacing is about 6.2 m, so 10 m of road with a band 50 m
    // deep gets 2 rows of 8 columns.
    const int rows = std::max(1, static_cast<int>(std::round(length / spacing)));
    const int columns = std::max(1, static_cast<int>(std::round((to - from) / spacing)));
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const float s = (row + random.Range(0.0f, 1.0f)) * length / rows;
        const float lateral = from + (column + random.Range(0.0f, 1.0f)) * (to - from) / columns;
        const glm::vec2 point = a + along * s + right * (side * lateral);
        // On the inside of a bend the band folds over the road: keep only what stays clear of it.
        if (DistanceToPath(path, i, point) < from - 0.5f) continue;
        plant(point, lateral);
      }
    }
  }
}

// The side of a square cell that holds one plant: 100 per hectare gives 10 m. The floor keeps a
// density of zero from dividing by zero.
float Spacing(float per_hectare) { return std::sqrt(kSquareMetresPerHectare / std::max(per_hectare, 1e-3f)); }

}  // namespace

int PlantForest(ScenePlants& plants, const ForestStrip& strip, const GroundAt& ground) {
  if (strip.path.size() < 2) return 0;
  Planter planter(plants, ground, strip.seed);
  platform::Random& random = planter.random();
  const float edge = strip.nearEdge;
  Scatter(strip.path, strip.side, edge, edge + strip.depth, Spacing(strip.treesPerHectare), random,
          [&](glm::vec2 point, float lateral) {
            // The thinning number is drawn only inside the edge band, so a change to the band's
            // width also changes the draws for the trees after it. With the default edge the band
            // runs from 14 to 22 m, where the share of firs falls from 0.55 to 0.33.
            if (lateral < edge + kEdgeBand && random.Value() > kEdgeThinning) return;
            // Birches and young trees like the light of the edge; firs fill the forest's body.
            const float fir_share = lateral < edge + kEdgeBand ? strip.firShare * 0.6f : strip.firShare;
            if (random.Value() < fir_share) {
              planter.Plant(Pick(random, kConifers), point);
            } else {
              planter.Plant(Pick(random, kBroadleaves), point);
            }
          });
  // Comes after the trees, so changing the undergrowth leaves the trees of a seed where they were.
  // By default it covers 9 to 21 m from the centre line; a doubled undergrowth brings the spacing
  // from about 3.8 m down to 2.7. The clamp at 0 keeps the band from crossing to the other side of
  // the road.
  if (strip.undergrowth > 0) {
    const float before = std::max(edge - kUndergrowthBefore, 0.0f);
    Scatter(strip.path, strip.side, before, edge + kUndergrowthInside,
            Spacing(kUndergrowthPerHectare * strip.undergrowth), random,
            [&](glm::vec2 point, float) { planter.Plant(Pick(random, kEdgePlants), point, 0.7f, 1.3f); });
  }
  return planter.added();
}

int PlantMeadow(ScenePlants& plants, const Meadow& meadow, const GroundAt& ground) {
  // A rectangle with its corners reversed shrinks to no area and so gets no plants.
  const glm::vec2 size = glm::max(meadow.max - meadow.min, glm::vec2(0));
  const float hectares = size.x * size.y / kSquareMetresPerHectare;
  Planter planter(plants, ground, meadow.seed);
  platform::Random& random = planter.random();
  auto somewhere = [&] { return meadow.min + glm::vec2(random.Range(0.0f, size.x), random.Range(0.0f, size.y)); };
  // The counts are of attempts: a refused point is not tried again elsewhere, so the result can be
  // lower. A field of 44 by 300 m is 1.32 hectares, which by default gives 396 tufts and flowers,
  // 8 bushes and 3 trees.
  const int tufts = static_cast<int>(std::round(hectares * meadow.plantsPerHectare));
  for (int i = 0; i < tufts; ++i) {
    const glm::vec2 at = somewhere();
    if (random.Value() < meadow.flowerShare) {
      planter.Plant(Pick(random, kFlowers), at, 0.8f, 1.2f);
    } else {
      planter.Plant(Pick(random, kGrasses), at, 0.7f, 1.3f);
    }
  }
  const int bushes = static_cast<int>(std::round(hectares * meadow.bushesPerHectare));
  for (int i = 0; i < bushes; ++i) planter.Plant(Pick(random, kBushes), somewhere());
  const int trees = static_cast<int>(std::round(hectares * meadow.treesPerHectare));
  for (int i = 0; i < trees; ++i) planter.Plant(Pick(random, kLoneTrees), somewhere(), 0.9f, 1.25f);
  return planter.added();
}

}  // namespace talvyn::content
