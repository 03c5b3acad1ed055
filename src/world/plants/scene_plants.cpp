/*
 * Turns the plants standing under an object into flat records and back. Raising CreateData bakes
 * the direct children into `records`, lowering it empties them again, and DataCreated remembers
 * which of the two was done last, so each change of the switch acts once. In play, Start makes the
 * plants from the records. Both directions use the position and rotation but the local scale, so a
 * change to RecordOf needs its mirror image in CreateTreesFromData.
 */
#include "world/plants/scene_plants.h"

#include <string>

#include "core/helpers/t4c.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/plants/layout_mode.h"

namespace talvyn {

namespace plants {

bool Playing(const platform::World& world) { return world.Find(kEditorTimeObject) == nullptr; }

}  // namespace plants

namespace {

constexpr const char* kPlantsFolder = "Plants/";

void Place(platform::Transform& t, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  t.SetPositionAndRotation(position, rotation);
  t.SetLocalScale(scale);
}

PlantRecord RecordOf(platform::Transform& plant) {
  PlantRecord r;
  const int type = T4C::GetPlantNumber(plant.object().name());
  r.plant_type = static_cast<std::uint8_t>(type);
  const glm::vec3 p = plant.position();
  const glm::quat q = plant.rotation();
  const glm::vec3 s = plant.localScale();
  r.posX = p.x, r.posY = p.y, r.posZ = p.z;
  r.rotX = q.x, r.rotY = q.y, r.rotZ = q.z, r.rotW = q.w;
  r.scaleX = s.x, r.scaleY = s.y, r.scaleZ = s.z;
  // Without a child the `under` fields keep their defaults: origin, no turn, scale 1.
  if (plant.childCount() > 0) {
    platform::Transform& under = plant.child(0);
    const glm::vec3 up = under.position();
    const glm::quat uq = under.rotation();
    const glm::vec3 us = under.localScale();
    r.under_posX = up.x, r.under_posY = up.y, r.under_posZ = up.z;
    r.under_rotX = uq.x, r.under_rotY = uq.y, r.under_rotZ = uq.z, r.under_rotW = uq.w;
    r.under_scaleX = us.x, r.under_scaleY = us.y, r.under_scaleZ = us.z;
  }
  return r;
}

}  // namespace

void ScenePlants::Start() {
  if (!plants::Playing(world()) || treesCreated) return;
  treesCreated = true;
  CreateTreesFromData();
}

void ScenePlants::CreateTreesFromData() {
  std::string path;
  for (const PlantRecord& r : records) {
    // A number past the end of the template list has no name to load; skipping the record also
    // keeps the lookup below in bounds.
    if (r.plant_type >= T4C::plants.size()) continue;
    path.assign(kPlantsFolder).append(T4C::plants[r.plant_type]);
    platform::Object* plant = world().Instantiate(path, &transform());
    if (!plant) continue;
    platform::Transform& t = plant->transform();
    // glm::quat takes w first, while the record keeps it last.
    Place(t, {r.posX, r.posY, r.posZ}, glm::quat(r.rotW, r.rotX, r.rotY, r.rotZ), {r.scaleX, r.scaleY, r.scaleZ});
    if (t.childCount() > 0) {
      // The child is placed after its plant, because moving the plant later would carry the child
      // away from its recorded place.
      Place(t.child(0), {r.under_posX, r.under_posY, r.under_posZ},
            glm::quat(r.under_rotW, r.under_rotX, r.under_rotY, r.under_rotZ),
            {r.under_scaleX, r.under_scaleY, r.under_scaleZ});
    }
  }
}

void ScenePlants::Update() {
  if (CreateData && !DataCreated) {
    CreateAData();
  } else if (!CreateData && DataCreated) {
    DeleteData();
  }
}

void ScenePlants::CreateAData() {
  const int count = transform().childCount();
  platform::log::Info("CreateAData.plantCount={}", count);
  records.clear();
  records.reserve(static_cast<std::size_t>(count));
  for (platform::Transform* child : transform().children()) records.push_back(RecordOf(*child));
  DataCreated = true;
}

void ScenePlants::DeleteData() {
  records.clear();
  DataCreated = false;
}

}  // namespace talvyn
