/*
 * Turns the lamps modelled in one material slot of a scenery mesh into light sources for a
 * lightmap. The slot's corners are first clustered into lamps, each reduced to the centre of its
 * bounding box. A new child of the root then holds the lightmap with its scale, stamp and
 * materials, and gets one light object per centre.
 */
#include "content/backgrounds/lamp_pools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/log/log.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/night/global_lightmap.h"

namespace talvyn::content::backgrounds {

namespace {

constexpr float kOneLamp = 3;  // m: corners of a slot's mesh nearer than this to a lamp's first belong to it

// The middle of each lamp that a submesh draws: its corners gathered into lamps by nearness.
std::vector<glm::vec3> LampsOf(const platform::Mesh& mesh, int slot) {
  struct Lamp {
    glm::vec3 first, low, high;
  };
  std::vector<Lamp> lamps;
  for (const std::uint32_t corner : mesh.triangles(slot)) {
    const glm::vec3 p = mesh.vertices()[corner];
    // Distance is measured to the lamp's first corner, not to its growing box, so a chain of close
    // corners can't merge a whole row into one lamp.
    auto near = std::find_if(lamps.begin(), lamps.end(),
                             [&](const Lamp& lamp) { return glm::distance(lamp.first, p) < kOneLamp; });
    if (near == lamps.end()) {
      lamps.push_back({p, p, p});
    } else {
      near->low = glm::min(near->low, p);
      near->high = glm::max(near->high, p);
    }
  }
  std::vector<glm::vec3> middles;
  middles.reserve(lamps.size());
  // The box's middle, not an average, so corners that several triangles share don't pull it: x of
  // 0, 0, 0 and 0.4 gives 0.2.
  for (const Lamp& lamp : lamps) middles.push_back(0.5f * (lamp.low + lamp.high));
  return middles;
}

}  // namespace

void AddLampPools(platform::Object& root, const char* scenery, int glow_slot, const LampPool& pool) {
  platform::Transform* part = root.transform().Find(scenery);
  auto* renderer = part ? part->object().GetComponent<platform::MeshRenderer>() : nullptr;
  // Runs before anything is created, so a failure leaves the root unchanged.
  if (!renderer || !renderer->sharedMesh || glow_slot >= renderer->sharedMesh->subMeshCount()) {
    platform::log::Error("lamp pools: \"{}\" has no lamps in slot {}", scenery, glow_slot);
    return;
  }
  platform::World& world = root.world();
  platform::Object& lights = world.CreateObject("LampPools", &root.transform());
  auto& map = lights.AddComponent<GlobalLightmap>();
  // The default reach of 1000 gives a span of 2000 and a kn of 0.0005.
  const float span = 2 * pool.reach;
  map.kn = 1 / span;
  map.add_textures = {night::RoundStamp(pool.radius, pool.colour, span / night::kLightmapSize)};
  for (platform::MeshRenderer* drawn : root.GetComponentsInChildren<platform::MeshRenderer>(true)) {
    for (const auto& material : drawn->sharedMaterials()) map.lmMaterials.push_back(material);
  }
  for (const glm::vec3& lamp : LampsOf(*renderer->sharedMesh, glow_slot)) {
    platform::Object& source = world.CreateObject("Lamp", &lights.transform());
    source.transform().SetPosition(part->TransformPoint(lamp));
    source.AddComponent<LightObject>().intensive = pool.strength;
  }
}

}  // namespace talvyn::content::backgrounds
