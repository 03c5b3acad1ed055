/*
 * Looks up mission records by number and turns a plain car into the one a record describes. The
 * lookups and the car setup all go through Mission, so a number outside the list gives empty texts
 * or an untouched car. The setup skips whatever the record leaves empty or the car lacks.
 */
#include "world/missions/factory_database.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/missions/mission_body_paint.h"

namespace talvyn {

namespace {

using platform::Object;

constexpr const char* kMaterialFolder = "Materials/Factory/";
constexpr const char* kCentreOfGravity = "COG";

void PaintBody(platform::World& world, const std::string& material_name, Object& car) {
  auto material = world.resources().Load<platform::Material>(kMaterialFolder + material_name);
  // A material that does not load leaves the car in its own paint.
  if (!material) return;
  for (MissionBodyPaint* paint : car.GetComponentsInChildren<MissionBodyPaint>(true)) {
    if (paint->PaintsBody()) paint->GiveBodyToMission(material);
  }
}

void MountObjects(platform::World& world, const std::vector<std::string>& templates, Object& car) {
  for (const std::string& path : templates) {
    if (Object* mounted = world.Instantiate(path, &car.transform())) {
      // The quaternion takes w first, so (1, 0, 0, 0) is no rotation: the object sits at the car's
      // origin, aligned with it.
      mounted->transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
    }
  }
}

}  // namespace

const FactoryMissionDescription* FactoryDatabase::Mission(int mission) const {
  if (mission < 0 || mission >= static_cast<int>(missions.size())) return nullptr;
  // Points into the vector, so the result holds only until `missions` changes.
  return &missions[static_cast<std::size_t>(mission)];
}

std::string FactoryDatabase::MissionCar(int mission) const {
  const FactoryMissionDescription* record = Mission(mission);
  return record ? record->car : std::string();
}

FactoryMissions::Texts FactoryDatabase::MissionTexts(int mission) const {
  const FactoryMissionDescription* record = Mission(mission);
  if (!record) return {};
  return {.description_en = record->description_en,
          .description_ru = record->description_ru,
          .sucess_en = record->sucess_en,
          .sucess_ru = record->sucess_ru,
          .failed_en = record->failed_en,
          .failed_ru = record->failed_ru};
}

// Mass, centre of gravity and mounted objects build on what the car already has, so this must run
// once per car: with addMass 50, a mass of 1000 becomes 1050, and a second call would make it
// 1100.
void FactoryDatabase::ApplyCarSettings(int mission, Object& car) {
  const FactoryMissionDescription* record = Mission(mission);
  if (!record) return;
  // Zero or less keeps the car's own drag.
  if (record->custom_cx > 0) {
    if (auto* drag = car.GetComponentInChildren<AerodynamicResistance>()) drag->Cx = record->custom_cx;
  }
  if (!record->material.empty()) PaintBody(world(), record->material, car);
  MountObjects(world(), record->add_objects, car);
  if (auto* body = car.GetComponent<platform::Rigidbody>()) body->SetMass(body->mass() + record->addMass);
  if (platform::Transform* cog = car.transform().Find(kCentreOfGravity); cog && record->mass_move_up > 0) {
    cog->SetLocalPosition(cog->localPosition() + glm::vec3(0, record->mass_move_up, 0));
  }
  if (record->automaticGeartbox) {
    if (auto* drivetrain = car.GetComponent<Drivetrain>()) drivetrain->automatic = true;
  }
}

void FactoryDatabase::PlaySound(const char* name) {
  platform::Transform* child = transform().Find(name);
  if (auto* source = child ? child->object().GetComponent<platform::AudioSource>() : nullptr) source->Play();
}

}  // namespace talvyn
