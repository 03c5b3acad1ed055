/*
 * Builds simple meshes by arithmetic alone, each call returning a new Mesh that shares no state
 * with earlier ones. Positions and triangle corners are worked out first and then handed to the
 * mesh, with corners indexing into the positions. Quad and Cube have the mesh derive its normals,
 * while Sphere and Cone supply their own, taken from the curved surface that their flat triangles
 * stand for.
 */
#include "platform/render/primitives.h"

#include <cmath>
#include <numbers>

namespace platform {

std::shared_ptr<Mesh> Quad(float width, float height) {
  auto mesh = std::make_shared<Mesh>("quad");
  float x = width / 2, y = height / 2;
  mesh->SetVertices({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  // Bottom left, top left, top right: clockwise as the camera sees it.
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->RecalculateNormals();
  return mesh;
}

std::shared_ptr<Mesh> Cube() {
  auto mesh = std::make_shared<Mesh>("cube");
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> corners;
  // Each face: its outward normal and two edges that, seen from outside, run up and right.
  const glm::vec3 faces[6][3] = {{{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
                                 {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
                                 {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {0, 0, -1}, {1, 0, 0}}};
  for (const auto& face : faces) {
    // Corner indices count from this face's first vertex: 0 for the first face, 4 for the second,
    // 20 for the last. Faces share no vertices, 24 in all, so no vertex has to serve three face
    // directions.
    auto first = static_cast<std::uint32_t>(vertices.size());
    // Half the normal is the middle of the face. The first face has its centre at (0, 0, -0.5) and
    // its first corner at (-0.5, -0.5, -0.5).
    glm::vec3 centre = face[0] * 0.5f, up = face[1] * 0.5f, right = face[2] * 0.5f;
    vertices.insert(vertices.end(),
                    {centre - up - right, centre + up - right, centre + up + right, centre - up + right});
    corners.insert(corners.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(corners));
  mesh->RecalculateNormals();
  return mesh;
}

// Both counts are divisors, so they must be positive; a closed shape needs at least 2 rings and 3
// segments.
std::shared_ptr<Mesh> Sphere(int rings, int segments) {
  auto mesh = std::make_shared<Mesh>("sphere");
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> corners;
  for (int ring = 0; ring <= rings; ++ring) {
    float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
    // The last segment repeats the position of the first, so every ring holds segments + 1
    // vertices: 17 * 33 = 561 at the defaults.
    for (int segment = 0; segment <= segments; ++segment) {
      float around = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
      vertices.push_back(
          0.5f * glm::vec3(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)));
    }
  }
  // The row length must match the loop above; with 32 segments, at(1, 0) is 33.
  auto at = [&](int ring, int segment) { return static_cast<std::uint32_t>(ring * (segments + 1) + segment); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      corners.insert(corners.end(), {at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1),
                                     at(ring, segment), at(ring + 1, segment + 1), at(ring + 1, segment)});
    }
  }
  std::vector<glm::vec3> normals;
  normals.reserve(vertices.size());
  // Around the origin a point's direction is its normal. This has to read the vertices before they
  // are moved into the mesh.
  for (const glm::vec3& v : vertices) normals.push_back(glm::normalize(v));
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(corners));
  mesh->SetNormals(std::move(normals));
  return mesh;
}

std::shared_ptr<Mesh> Cone(int segments) {
  auto mesh = std::make_shared<Mesh>("cone");
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<std::uint32_t> corners;
  // The slope's normal leans up by the cone's half-angle: its radius 0.5 over its height 1.
  const float lean = 0.5f;
  for (int segment = 0; segment < segments; ++segment) {
    float a0 = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
    float a1 = 2 * std::numbers::pi_v<float> * static_cast<float>(segment + 1) / static_cast<float>(segments);
    // The tip has no single normal, so each segment's copy of it takes the direction halfway
    // round: 15 degrees for the first of 12 segments.
    float middle = (a0 + a1) / 2;
    auto first = static_cast<std::uint32_t>(vertices.size());
    glm::vec3 r0(std::cos(a0), 0, std::sin(a0)), r1(std::cos(a1), 0, std::sin(a1));
    glm::vec3 rm(std::cos(middle), 0, std::sin(middle));
    // Three vertices for the slope, then three for the base. The rim points appear twice because
    // slope and base need different normals there, and r0 and r1 swap places so that both
    // triangles face outwards.
    vertices.insert(vertices.end(), {glm::vec3(0, 1, 0), r1 * 0.5f, r0 * 0.5f, glm::vec3(0), r0 * 0.5f, r1 * 0.5f});
    normals.insert(
        normals.end(),
        {glm::normalize(rm + glm::vec3(0, lean, 0)), glm::normalize(r1 + glm::vec3(0, lean, 0)),
         glm::normalize(r0 + glm::vec3(0, lean, 0)), glm::vec3(0, -1, 0), glm::vec3(0, -1, 0), glm::vec3(0, -1, 0)});
    for (std::uint32_t k = 0; k < 6; ++k) corners.push_back(first + k);
  }
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(std::move(corners));
  return mesh;
}

}  // namespace platform
