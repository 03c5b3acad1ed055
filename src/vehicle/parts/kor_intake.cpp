/*
 * Init gathers the water volumes and switches the component off when there are none. Update then
 * steps through them in turn, collecting hits in one flag that reaches the drivetrain only when
 * the index wraps.
 */
#include "vehicle/parts/kor_intake.h"

#include "platform/physics/point_in_box.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {
constexpr const char* kWaterTag = "water";
}

void KorIntake::Awake() { Init(); }

void KorIntake::Start() {
  if (!inited) Init();
}

void KorIntake::Init() {
  inited = true;
  dt = transform().root().object().GetComponent<Drivetrain>();
  pos = transform();
  was.clear();
  for (platform::Object* water : world().FindObjectsWithTag(kWaterTag)) was.emplace_back(*water);
  if (was.empty()) SetEnabled(false);
}

void KorIntake::Update() {
  if (was.empty()) return;
  // Raised before use: with three volumes the first frames test 1 and 2, and the third publishes,
  // clears the flag and tests 0.
  if (++cc >= static_cast<int>(was.size())) {
    cc = 0;
    if (dt) dt->in_water = was_in_water;
    was_in_water = false;
  }
  const platform::Object* volume = was[static_cast<std::size_t>(cc)].get();
  const auto* box = volume ? volume->GetComponent<platform::BoxCollider>() : nullptr;
  if (box && platform::PointInOABB(pos->position(), *box)) was_in_water = true;
}

}  // namespace talvyn
