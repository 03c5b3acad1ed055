/*
 * Keeps skid marks in a fixed ring and draws them as one mesh. AddSkidMark writes a section under
 * a running number and returns that number, which the caller hands back as `lastIndex` to continue
 * the trail. Running numbers only grow, and their remainder by `maxMarks` picks the slot, so new
 * sections overwrite the oldest. LateUpdate rebuilds the whole mesh, but only after a section was
 * added.
 */
#include "vehicle/effects/skidmarks.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr float kMinSideLength = 0.00001f;  // shorter cross products give no usable side direction

bool AnotherKeeperExists(const platform::World& world, const Skidmarks& self) {
  for (const Skidmarks* other : world.FindObjectsOfType<Skidmarks>(true)) {
    if (other != &self && other->isKeeper()) return true;
  }
  return false;
}

}  // namespace

void Skidmarks::Awake() {
  if (AnotherKeeperExists(world(), *this)) {
    // Returns before the keeper flag is set, so a duplicate never counts as keeper and never gets
    // a mesh.
    world().Destroy(object());
    return;
  }
  keeper_ = true;
  world().KeepAcrossScenes(object());
  CreateRing();
  mesh_ = std::make_shared<platform::Mesh>("Skidmarks");
  mesh_->SetKeepReadable(true);  // rebuilt from the ring every frame a mark is added
  auto* renderer = object().GetComponent<platform::MeshRenderer>();
  if (!renderer) renderer = &object().AddComponent<platform::MeshRenderer>();
  renderer->sharedMesh = mesh_;
  renderer->castShadows = false;
}

void Skidmarks::CreateRing() {
  skidmarks.assign(static_cast<std::size_t>(maxMarks), MarkSection{});
  const auto quads = static_cast<std::size_t>(maxMarks);
  // A section adds at most one quad, so these sizes are the upper bound: 1024 sections need 4096
  // vertices and 6144 indices.
  vertices_.reserve(quads * 4);
  normals_.reserve(quads * 4);
  tangents_.reserve(quads * 4);
  colors_.reserve(quads * 4);
  uv_.reserve(quads * 4);
  triangles_.reserve(quads * 6);
}

int Skidmarks::AddSkidMark(glm::vec3 pos, glm::vec3 normal, float intensity, int lastIndex) {
  if (skidmarks.empty()) CreateRing();
  intensity = std::min(intensity, 1.0f);
  // The -1 breaks the trail: passed back as `lastIndex`, it makes the next mark start a new one.
  if (intensity <= 0) return -1;

  MarkSection& section = Slot(numMarks);
  section.pos = pos + normal * groundOffset;
  section.normal = normal;
  section.intensity = intensity;
  section.lastIndex = lastIndex;
  if (lastIndex != -1) JoinToPrevious(section);

  updated = true;
  return numMarks++;
}

void Skidmarks::JoinToPrevious(MarkSection& section) {
  MarkSection& previous = Slot(section.lastIndex);
  const glm::vec3 along = section.pos - previous.pos;
  const glm::vec3 cross = glm::cross(along, section.normal);
  const float length = glm::length(cross);
  // When the wheel has not moved, or moved only along the normal, the side is zero: both edges
  // fall on the centre and no division by zero occurs.
  const glm::vec3 side = length > kMinSideLength ? cross / length : glm::vec3(0);
  const glm::vec3 halfWidth = side * markWidth * 0.5f;
  section.posl = section.pos + halfWidth;
  section.posr = section.pos - halfWidth;
  section.tangent = glm::vec4(side, 1);
  // A trail's first section has no direction of its own until its second arrives.
  if (previous.lastIndex == -1) {
    previous.tangent = section.tangent;
    previous.posl = section.posl;
    previous.posr = section.posr;
  }
}

void Skidmarks::LateUpdate() {
  if (!updated) return;
  // Clearing the flag here lets several marks in one frame share a single rebuild.
  updated = false;
  Rebuild();
}

void Skidmarks::Rebuild() {
  mesh_->Clear();
  vertices_.clear();
  normals_.clear();
  tangents_.clear();
  colors_.clear();
  uv_.clear();
  triangles_.clear();

  const int filled = std::min(numMarks, maxMarks);
  const int oldestInRing = numMarks - maxMarks;  // running numbers at or below it were overwritten
  for (int i = 0; i < filled; ++i) {
    const MarkSection& section = skidmarks[static_cast<std::size_t>(i)];
    // A trail's first section has nothing to join to. A link to an overwritten section would join
    // unrelated trails: with 1030 marks in a ring of 1024, slot 5 holds number 1029, so a section
    // linked to 5 is skipped. Before the ring fills, the bound is negative and skips nothing.
    if (section.lastIndex == -1 || section.lastIndex <= oldestInRing) continue;
    const MarkSection& previous = Slot(section.lastIndex);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {previous.posl, previous.posr, section.posl, section.posr});
    normals_.insert(normals_.end(), {previous.normal, previous.normal, section.normal, section.normal});
    tangents_.insert(tangents_.end(), {previous.tangent, previous.tangent, section.tangent, section.tangent});
    // Alpha carries the intensity, so a quad fades from the previous section's opacity to this
    // one's.
    const platform::Color before{0, 0, 0, previous.intensity};
    const platform::Color now{0, 0, 0, section.intensity};
    colors_.insert(colors_.end(), {before, before, now, now});
    uv_.insert(uv_.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    // Two triangles share the diagonal from the section's left edge to the previous section's
    // right edge.
    triangles_.insert(triangles_.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
  }

  mesh_->SetVertices(vertices_);
  mesh_->SetNormals(normals_);
  mesh_->SetTangents(tangents_);
  mesh_->SetTriangles(triangles_);
  mesh_->SetColors(colors_);
  mesh_->SetUv(uv_);
}

}  // namespace talvyn
