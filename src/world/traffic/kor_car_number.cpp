/*
 * Awake picks the plate's materials once, by style, and Update then switches both fields on or off
 * by the distance held on the parent car.
 */
#include "world/traffic/kor_car_number.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/traffic/car_numbers.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn {
namespace {

// One material of the list, every entry as likely; none when the list is empty.
std::shared_ptr<platform::Material> Draw(platform::Random& random, const CarNumbers::Materials& from) {
  if (from.empty()) return nullptr;
  return from[static_cast<std::size_t>(random.Range(0, static_cast<int>(from.size())))];
}

void Paint(const platform::Handle<platform::MeshRenderer>& field, std::shared_ptr<platform::Material> material) {
  // An empty list gives a null material, and the field then keeps the one it has.
  if (field && material) field->SetSharedMaterial(std::move(material));
}

void Show(const platform::Handle<platform::MeshRenderer>& field, bool shown) {
  // Update asks every frame, so the object is touched only when its state has to change.
  if (field && field->object().activeSelf() != shown) field->object().SetActive(shown);
}

}  // namespace

void KorCarNumber::Awake() {
  tc = object().GetComponentInParent<KorTrafficCar>();
  auto* catalogue = world().Find<CarNumbers>(CarNumbers::kObjectName);
  // `tc` is set before this return, so without a catalogue the plate still shows and hides by
  // distance.
  if (!catalogue) return;
  auto& random = world().random();
  switch (style) {
    case CarNumberStyle::cnsProstoi:
      Paint(number_mesh, Draw(random, catalogue->numbers));
      Paint(region_mesh, Draw(random, catalogue->regions));
      break;
    case CarNumberStyle::cnsBlatnoy:
      Paint(number_mesh, Draw(random, catalogue->cool_numbers));
      Paint(region_mesh, Draw(random, catalogue->regions));
      break;
    case CarNumberStyle::cnsPravitelstvo:
      Paint(number_mesh, Draw(random, catalogue->cool_numbers));
      Paint(region_mesh, Draw(random, catalogue->cool_regions));
      break;
  }
}

void KorCarNumber::Update() {
  // At exactly 200 m the plate is hidden, as it is with no parent car.
  bool shown = tc && tc->pcar_distance < kShowDistance;
  Show(number_mesh, shown);
  Show(region_mesh, shown);
}

}  // namespace talvyn
