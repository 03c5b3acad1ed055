/*
 * Turns a PlantLook into geometry in metres, with y up and the plant's foot at y = 0. A conifer's
 * crown comes from TiersMesh, while a broadleaf's is made of cards from LeafCardMesh, sized by
 * LeafCardSize and set at LeafCardPlaces. Nothing here is random, so the same look gives the same
 * shape. Corners are listed so that the faces of trunks, tiers and cards all turn the same way,
 * outwards or towards +z.
 */
#include "content/plants/plant_meshes.h"

#include <cmath>

namespace talvyn::content {

namespace {

using platform::kWhite;

constexpr float kPi = 3.14159265f;
constexpr int kTrunkSides = 6;
constexpr int kTierSides = 9;
constexpr float kNormalBend = 0.55f;  // how far a card's corner normals lean outwards

glm::vec3 AnyPerpendicular(glm::vec3 axis) {
  // The cross product shrinks to zero when both vectors are parallel and could not be normalised,
  // so an axis close to upright is crossed with x instead of y.
  const glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(axis, other));
}

// An open tube from `from` to `to`, tapering from r0 to r1, its bark wrapped once around.
void AddTube(kit::MeshData& mesh, glm::vec3 from, glm::vec3 to, float r0, float r1) {
  // The ends must differ and r0 must be above zero, or the divisions here and in v_end break down.
  const glm::vec3 axis = glm::normalize(to - from);
  const glm::vec3 a = AnyPerpendicular(axis);
  const glm::vec3 b = glm::cross(axis, a);
  const float length = glm::length(to - from);
  // One unit of v covers two circumferences. A trunk 8.58 m long with a foot radius of 0.238 m has
  // a circumference of about 1.50 m, so v runs to about 2.87.
  const float v_end = length / (2 * kPi * r0) * 0.5f;
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  // Seven pairs of vertices serve six sides: the last pair lies on the first but has u = 1.
  // Sharing the first pair would squeeze the whole picture backwards into the last side.
  for (int i = 0; i <= kTrunkSides; ++i) {
    const float angle = 2 * kPi * i / kTrunkSides;
    const glm::vec3 out = a * std::cos(angle) + b * std::sin(angle);
    const float u = static_cast<float>(i) / kTrunkSides;
    mesh.AddVertex(from + out * r0, out, {u, 0});
    mesh.AddVertex(to + out * r1, out, {u, v_end});
  }
  for (int i = 0; i < kTrunkSides; ++i) {
    // Counting from `first` lets several tubes share one mesh; foot vertices sit at even offsets
    // and top vertices at odd ones.
    const std::uint32_t k = first + static_cast<std::uint32_t>(i) * 2;
    mesh.AddQuad(0, k, k + 2, k + 3, k + 1);
  }
}

std::uint32_t CardVertex(kit::MeshData& mesh, glm::vec3 at, glm::vec2 corner, glm::vec2 uv) {
  return mesh.AddVertex(at, glm::normalize(glm::vec3(corner * kNormalBend, 1)), uv, kWhite);
}

}  // namespace

kit::MeshData TrunkMesh(const PlantLook& look) {
  kit::MeshData mesh;
  const bool conifer = look.kind == PlantKind::kSpruce || look.kind == PlantKind::kPine;
  const float radius = look.height * (look.kind == PlantKind::kBirch ? 0.017f : 0.022f) + 0.04f;
  const float top = look.height * (conifer ? 0.92f : 0.78f);
  // The tube has no caps, so it starts 0.3 m below the ground to bury its open foot.
  AddTube(mesh, {0, -0.3f, 0}, {0, top, 0}, radius, radius * 0.3f);
  if (!conifer) {
    const float fork = look.height * look.crownStart;
    for (int i = 0; i < 4; ++i) {
      const float a = i * 2.1f + 0.4f;
      // Limbs start on the trunk's axis, which hides their open ends inside it. For tree3, 15 m
      // tall with crownStart 0.30, they leave at 4.5, 5.7, 6.9 and 8.1 m, each turned 2.1 radians
      // from the last.
      const glm::vec3 from{0, fork + i * 0.08f * look.height, 0};
      const glm::vec3 to =
          from + glm::vec3(std::cos(a) * look.width * 0.3f, look.height * 0.22f, std::sin(a) * look.width * 0.3f);
      AddTube(mesh, from, to, radius * 0.45f, radius * 0.12f);
    }
  }
  return mesh;
}

kit::MeshData TiersMesh(const PlantLook& look) {
  kit::MeshData mesh;
  const float foot = look.height * look.crownStart;
  const float span = look.height - foot;
  const int tiers = look.parts;
  // Tiers are taller than their spacing so that they overlap. In fir1 they start 1.38 m apart and
  // are 2.76 m tall: the lowest peaks at 3.48 m, well above the next rim at 2.10 m.
  const float tier_height = span / tiers * (look.kind == PlantKind::kPine ? 1.5f : 2.0f);
  for (int t = 0; t < tiers; ++t) {
    const float k = static_cast<float>(t) / tiers;  // 0 at the lowest tier
    const float rim_y = foot + span * k;
    // Without the limit the top tier would outgrow the plant: fir1's would peak at 10.38 m instead
    // of 9.
    const float top_y = std::min(look.height, rim_y + tier_height);
    // k stays below 1, so the top tier keeps some width: fir1 goes from 2.1 m at the bottom to
    // about 0.56 m. A pine narrows less, which leaves its crown broad.
    const float radius = 0.5f * look.width * (1 - k * (look.kind == PlantKind::kPine ? 0.5f : 0.88f));
    const float droop = tier_height * 0.18f;
    const float twist = t * 0.7f;
    const auto apex = mesh.AddVertex({0, top_y, 0}, {0, 1, 0}, {0.5f, 1});
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i <= kTierSides; ++i) {
      const float a = twist + 2 * kPi * i / kTierSides;
      // The factor 3 must stay a whole number: the first and last rim vertices are a full turn
      // apart and meet just because the wobble repeats over that turn.
      const float wobble = 1 + 0.12f * std::sin(a * 3 + t);
      const glm::vec3 out{std::cos(a), 0, std::sin(a)};
      const glm::vec3 rim = out * radius * wobble + glm::vec3(0, rim_y - droop, 0);
      // A cone's side leans up by radius over height, so a flat, wide tier gets normals that point
      // more to the sky.
      const glm::vec3 normal = glm::normalize(out + glm::vec3(0, radius / tier_height, 0));
      mesh.AddVertex(rim, normal, {static_cast<float>(i) / kTierSides * 2, 0});
    }
    for (int i = 0; i < kTierSides; ++i) {
      mesh.AddTriangle(0, apex, first + static_cast<std::uint32_t>(i) + 1, first + static_cast<std::uint32_t>(i));
    }
  }
  return mesh;
}

kit::MeshData LeafCardMesh(float size) {
  kit::MeshData mesh;
  const float h = size * 0.5f;
  // u is 0 at +x and 1 at -x, as in StandingCard, so pictures lie the same way round on both
  // cards.
  const auto a = CardVertex(mesh, {h, h, 0}, {1, 1}, {0, 1});
  const auto b = CardVertex(mesh, {-h, h, 0}, {-1, 1}, {1, 1});
  const auto c = CardVertex(mesh, {-h, -h, 0}, {-1, -1}, {1, 0});
  const auto d = CardVertex(mesh, {h, -h, 0}, {1, -1}, {0, 0});
  mesh.AddQuad(0, a, b, c, d);
  return mesh;
}

kit::MeshData StandingCard(glm::vec2 size, glm::vec3 offset) {
  kit::MeshData mesh;
  const float w = size.x * 0.5f;
  // Grass lit from above whatever its turn: the normals lean up as well as out.
  const auto a = mesh.AddVertex(offset + glm::vec3(w, size.y, 0), glm::normalize(glm::vec3(0.4f, 1.0f, 0.7f)), {0, 1});
  const auto b =
      mesh.AddVertex(offset + glm::vec3(-w, size.y, 0), glm::normalize(glm::vec3(-0.4f, 1.0f, 0.7f)), {1, 1});
  const auto c = mesh.AddVertex(offset + glm::vec3(-w, 0, 0), glm::normalize(glm::vec3(-0.4f, 0.4f, 1)), {1, 0});
  const auto d = mesh.AddVertex(offset + glm::vec3(w, 0, 0), glm::normalize(glm::vec3(0.4f, 0.4f, 1)), {0, 0});
  mesh.AddQuad(0, a, b, c, d);
  return mesh;
}

kit::MeshData BushMesh(const PlantLook& look) {
  kit::MeshData mesh;
  const float w = look.width, h = look.height;
  // The three cards stand at different depths so that they do not flicker through one another. The
  // outer two reach 0.51 of the width to either side and stop at 0.8 of the height, under the
  // taller middle card behind them.
  kit::Append(mesh, StandingCard({w * 0.62f, h * 0.8f}, {w * 0.2f, 0, 0.15f}));
  kit::Append(mesh, StandingCard({w * 0.62f, h * 0.8f}, {-w * 0.2f, 0, 0.1f}));
  kit::Append(mesh, StandingCard({w * 0.8f, h}, {0, 0, -0.1f}));
  return mesh;
}

std::vector<glm::vec3> LeafCardPlaces(const PlantLook& look) {
  std::vector<glm::vec3> places;
  const float foot = look.height * look.crownStart;
  const float crown = look.height - foot;
  constexpr float kGoldenAngle = 2.39996f;
  for (int i = 0; i < look.parts; ++i) {
    const float t = (i + 0.5f) / look.parts;
    const float y = foot + crown * (0.2f + 0.7f * t);
    // Makes the rings widest halfway up; max keeps a rounding error from putting a negative number
    // under the root. For tree1, 14 m tall and 6 m wide with 5 cards, the first has t = 0.1 and
    // ring 0.6, and so sits 8.07 m up and 1.44 m out.
    const float ring = std::sqrt(std::max(0.0f, 1 - (2 * t - 1) * (2 * t - 1)));
    const float r = look.width * 0.3f * (0.5f + 0.5f * ring);
    places.push_back({std::cos(i * kGoldenAngle) * r, y, std::sin(i * kGoldenAngle) * r});
  }
  return places;
}

float LeafCardSize(const PlantLook& look) {
  // The larger measure wins so that a narrow, tall crown is still filled: tree1 gets 4.47 m from
  // its crown's height rather than 4.2 m from its width.
  return std::max(look.width * 0.7f, (look.height - look.height * look.crownStart) * 0.55f);
}

}  // namespace talvyn::content
