#pragma once
// Small builders the road scenes share: a mesh on an object, a solid from a mesh or a box, the layers' names,
// and the camera, sun and sky of an outdoor scene.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "content/kit/mesh/mesh_data.h"

namespace platform {
class Material;
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

struct SolidBox;

platform::Object& PlaceMesh(platform::World& world, const char* name, const kit::MeshData& mesh,
                            std::vector<std::shared_ptr<platform::Material>> materials,
                            platform::Object* parent = nullptr);
// A static collider with the mesh's triangles (or those of one submesh), on the object's layer, of the
// surface at `surface` ("PhysicMaterials/grass"), so a wheel can tell what it runs on.
void AddMeshCollider(platform::Object& object, const kit::MeshData& mesh, const char* surface, int submesh = -1);
// An object of its own on `layer` with a box collider.
platform::Object& AddSolidBox(platform::World& world, const char* name, const SolidBox& box, int layer,
                              platform::Object* parent = nullptr);

// Names the layers the game's code looks up, and keeps water surfaces out of every collision.
void NameLayers(platform::World& world);

// The car camera "Cam" at `eye` looking at `target` until a car is bound, and the sky with its sun and fog.
void AddOutdoors(platform::World& world, glm::vec3 eye, glm::vec3 target, float far_clip);

}  // namespace talvyn::content
