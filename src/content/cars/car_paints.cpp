/*
 * Attaches Paint components to a car's renderers, each with the part type it is painted as. The
 * body, its far version and the front seen from the cabin share one type, so they can be painted
 * alike.
 */
#include "content/cars/car_paints.h"

#include "content/cars/car_looks.h"
#include "content/people/racer_figure.h"
#include "garage/paint/paint.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace talvyn::content {
namespace {

// A look without this renderer is skipped. Material 0 is the one painted, so a mesh with several
// materials needs its paintable one first.
void Painted(platform::MeshRenderer* renderer, PaintPartType part) {
  if (!renderer) return;
  Paint& paint = renderer->object().AddComponent<Paint>();
  paint.partType = part;
  paint.material_number = 0;
}

}  // namespace

void AddCarPaints(const CarLooks& looks) {
  Painted(looks.paint, PaintPartType::ptBody);
  Painted(looks.far_body, PaintPartType::ptBody);
  if (looks.cabin) {
    // The bonnet seen from the seat is found by its object's name, "Front"; renaming that object
    // would leave it without a Paint.
    if (platform::Transform* bonnet = looks.cabin->transform().Find("Front")) {
      Painted(bonnet->object().GetComponent<platform::MeshRenderer>(), PaintPartType::ptBody);
    }
  }
  Painted(looks.chrome, PaintPartType::ptChrome);
  Painted(looks.glass, PaintPartType::ptWindows);
  Painted(looks.head_covers, PaintPartType::ptShade);
  Painted(looks.tail_covers, PaintPartType::ptShade2);
  if (looks.hands) AddSuitPaints(*looks.hands);  // the driver's sleeves at the wheel
}

}  // namespace talvyn::content
