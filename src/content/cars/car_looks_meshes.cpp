/*
 * Turns a car's measures and its looks row into the uploaded meshes and dial pictures that the
 * cars of one model share. SharedCarMeshes looks the model up by the row's name and registers
 * BuildCarMeshes as its builder when the name is new. The builder first fills in the profile, body
 * shape and cabin layout, because the mesh steps read them back from the same CarModelMeshes. One
 * lofted shell and one set of fittings are then cut up by material and reused for the outside, the
 * lamp covers, the view through the windscreen and the inside, while the far body is lofted anew.
 */
#include "content/cars/car_looks_meshes.h"

#include "content/cars/wheels_look.h"
#include "content/kit/mesh/picking.h"
#include "content/kit/mesh/primitives.h"
#include "content/kit/mesh/upload.h"
#include "content/kit/mesh/wheel.h"
#include "content/people/racer_figure.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

// The far body is lofted through this many stations besides the arches'.
constexpr int kFarStations = 18;
// The cabin shows the body's front from just behind the windscreen's foot forwards.
constexpr float kFrontSeenFromSeat = 0.3f;  // m behind the foot

// A flat sheet facing up, `size` across (x) and along (z), its uvs 0..1.
kit::MeshData Sheet(glm::vec2 size) {
  kit::MeshData sheet;
  const glm::vec2 h = 0.5f * size;
  // The corners run round the sheet from (-x, -z). With size {2, 4}, h is {1, 2}, so they lie at x
  // ±1 and z ±2 about the origin; u grows with x and v with z.
  const std::uint32_t a = sheet.AddVertex({-h.x, 0, -h.y}, platform::kUp, {0, 0});
  const std::uint32_t b = sheet.AddVertex({-h.x, 0, h.y}, platform::kUp, {0, 1});
  const std::uint32_t c = sheet.AddVertex({h.x, 0, h.y}, platform::kUp, {1, 1});
  const std::uint32_t d = sheet.AddVertex({h.x, 0, -h.y}, platform::kUp, {1, 0});
  sheet.AddQuad(0, a, b, c, d);
  return sheet;
}

std::shared_ptr<platform::Mesh> Upload(const kit::MeshData& data, const CarLooksRow& row, const char* part) {
  return kit::ToMesh(data, row.name + "/" + part);
}

// The lofted shell and the fittings, sorted into one mesh per material.
struct BodyParts {
  kit::MeshData paint, glass, trim, chrome, lamps, mirror_glass;
};

// The painted fittings take the body picture's corner under the car, which no livery covers: their own uvs
// would show pieces of it squeezed onto each face.
kit::MeshData PaintedFittings(const kit::MeshData& fittings) {
  kit::MeshData painted = kit::PickSubmeshes(fittings, {kFitPaint});
  for (glm::vec2& uv : painted.uvs) uv = glm::vec2(0);
  return painted;
}

BodyParts SortBody(const kit::MeshData& shell, const kit::MeshData& fittings) {
  BodyParts parts;
  parts.paint = kit::Merge({kit::PickSubmeshes(shell, {kit::kBodyPaint}), PaintedFittings(fittings)});
  parts.glass = kit::PickSubmeshes(shell, {kit::kBodyGlass});
  parts.trim = kit::Merge({kit::PickSubmeshes(shell, {kit::kBodyTrim}), kit::PickSubmeshes(fittings, {kFitTrim})});
  parts.chrome = kit::PickSubmeshes(fittings, {kFitChrome});
  // The order of this list numbers the lamp mesh's submeshes, so it has to match kLampHead to
  // kLampIndicator (0 to 3) in the header.
  parts.lamps = kit::PickSubmeshes(fittings, {kFitHeadLamp, kFitTailLamp, kFitBrakeLamp, kFitIndicator});
  parts.mirror_glass = kit::PickSubmeshes(fittings, {kFitMirrorGlass});
  return parts;
}

// The shell seen from inside: its painted skin turned inside out in the interior's colour, the underside
// as the carpet, and the glass faintly.
kit::MeshData InsideShell(const kit::MeshData& shell) {
  // Paint, trim and glass, in this order, become the interior, dark and inner glass submeshes that
  // the header lists for the shell.
  kit::MeshData inside = kit::PickSubmeshes(shell, {kit::kBodyPaint, kit::kBodyTrim, kit::kBodyGlass});
  kit::FlipFaces(inside);
  return inside;
}

// A thin glass cover just over the picked lamps' lenses, which takes the player's lamp tint.
kit::MeshData LampCover(const kit::MeshData& fittings, const std::vector<int>& lamps) {
  constexpr float kLift = 0.004f;  // m off the lens
  std::vector<kit::MeshData> lenses;
  lenses.reserve(lamps.size());
  // Each lamp is picked alone and then merged, so that the tail and brake lenses come under one
  // cover material.
  for (int lamp : lamps) lenses.push_back(kit::PickSubmeshes(fittings, {lamp}));
  kit::MeshData cover = kit::Merge(lenses);
  // Going out along each vertex's own normal keeps the cover off curved lenses too; two surfaces
  // in the same place would flicker. This needs one normal for each position.
  for (std::size_t i = 0; i < cover.positions.size(); ++i) cover.positions[i] += cover.normals[i] * kLift;
  return cover;
}

void BuildBodyMeshes(CarModelMeshes& model, const CarDimensions& m, const CarLooksRow& row) {
  const kit::MeshData shell = kit::BuildBody(model.shape);
  kit::MeshData fittings = BuildFittings(model.profile, model.shape, m, row);
  // The load bed joins the fittings before the sorting, so its painted faces also get the zeroed
  // uvs and its trim goes into the trim mesh.
  kit::Append(fittings, BuildLoadBed(model.profile, m, row));
  const BodyParts parts = SortBody(shell, fittings);
  model.paint = Upload(parts.paint, row, "paint");
  model.glass = Upload(parts.glass, row, "glass");
  model.trim = Upload(parts.trim, row, "trim");
  model.chrome = Upload(parts.chrome, row, "chrome");
  model.lamps = Upload(parts.lamps, row, "lamps");
  model.head_cover = Upload(LampCover(fittings, {kFitHeadLamp}), row, "head_cover");
  model.tail_cover = Upload(LampCover(fittings, {kFitTailLamp, kFitBrakeLamp}), row, "tail_cover");
  model.mirror_glass = Upload(parts.mirror_glass, row, "mirror_glass");
  const kit::MeshData box = BuildCargoBox(model.profile, row);
  // With no box to show, cargo_box stays null instead of holding an empty mesh.
  if (box.TriangleCount() > 0)
    model.cargo_box = Upload(kit::PickSubmeshes(box, {kFitPaint, kFitTrim}), row, "cargo_box");

  // z grows towards the nose: with the foot at z = 0.8, triangles beyond z = 0.5 are kept.
  const float front_from = model.profile.windscreen_foot - kFrontSeenFromSeat;
  const auto ahead = [front_from](const glm::vec3& c) { return c.z > front_from; };
  kit::MeshData front;
  // Counts up with the list: paint 0, trim 1, chrome 2, mirror glass 3. AddCarPaints relies on
  // paint being material 0 here.
  int submesh = 0;
  for (const kit::MeshData* part : {&parts.paint, &parts.trim, &parts.chrome, &parts.mirror_glass})
    kit::Append(front, *part, submesh++);
  model.front = Upload(kit::KeepTriangles(front, ahead), row, "front");
  model.shell = Upload(InsideShell(shell), row, "shell");

  kit::BodyShape far_shape = BodyShapeOf(model.profile, m, row, kFarStations);
  far_shape.fittings.fitted = true;
  kit::MeshData far = kit::BuildBody(far_shape);
  // Built again, not picked from `fittings`, where the bed's faces are already mixed with close-up
  // fittings that the far body leaves out.
  const kit::MeshData bed = BuildLoadBed(model.profile, m, row);
  kit::Append(far, kit::PickSubmeshes(bed, {kFitPaint}), kit::kBodyPaint);
  kit::Append(far, kit::PickSubmeshes(bed, {kFitTrim}), kit::kBodyTrim);
  kit::Append(far, kit::PickSubmeshes(box, {kFitPaint}), kit::kBodyPaint);
  kit::Append(far, kit::PickSubmeshes(box, {kFitTrim}), kit::kBodyTrim);
  model.far = Upload(far, row, "far");
}

void BuildCabinMeshes(CarModelMeshes& model, const CarLooksRow& row) {
  const CabinLayout& cabin = model.cabin;
  model.furniture = Upload(BuildCabinFurniture(cabin, model.profile, model.shape), row, "cabin");
  model.steering_wheel =
      Upload(BuildSteeringWheel(cabin.wheel_radius, row.dials == DialLayout::kWideStrip ? 2 : 3), row, "wheel");
  model.needle = Upload(BuildNeedle(0.85f * cabin.speedo.radius), row, "needle");
  // The floor of 0.03 m keeps this needle and the boost face from shrinking to nothing if the
  // layout gives the boost dial no radius; the needle is then built with 0.0255 m.
  model.short_needle = Upload(BuildNeedle(0.85f * std::max(cabin.boost.radius, 0.03f)), row, "short_needle");
  model.speedo_face = Upload(BuildDialFace(cabin.speedo.radius), row, "speedo");
  model.tacho_face = Upload(BuildDialFace(cabin.tacho.radius), row, "tacho");
  model.boost_face = Upload(BuildDialFace(std::max(cabin.boost.radius, 0.03f)), row, "boost");
  model.mirror_face = Upload(kit::Box({0.235f, 0.058f, 0.004f}), row, "mirror");
  model.seated_racer =
      Upload(BuildSeatedRacer(cabin.eye, cabin.wheel_centre, cabin.column, cabin.wheel_radius), row, "racer");
}

}  // namespace

std::shared_ptr<CarModelMeshes> BuildCarMeshes(const CarDimensions& m, CarKind kind, const CarLooksRow& row) {
  auto model = std::make_shared<CarModelMeshes>();
  // The order matters: the shape is made from the profile, the cabin and lamp places from both,
  // and the two mesh builders read the stored results.
  model->profile = ProfileOf(m, kind, row);
  model->shape = BodyShapeOf(model->profile, m, row);
  model->cabin = CabinLayoutOf(model->profile, model->shape, row);
  model->head_lamp = HeadLampCentre(model->profile, model->shape, row);
  model->tail_lamp = TailLampCentre(model->profile, model->shape, row);
  BuildBodyMeshes(*model, m, row);
  BuildCabinMeshes(*model, row);

  const kit::MeshData wheel = BuildWheelLook(m, row);
  model->tyre = Upload(kit::PickSubmeshes(wheel, {kit::kWheelTyre}), row, "tyre");
  model->rim = Upload(kit::PickSubmeshes(wheel, {kit::kWheelRim}), row, "rim");
  model->wheel_low = Upload(BuildWheelLook(m, row, true), row, "wheel_lp");

  // The sheets differ in how far they pass the body. A car 1.8 m wide and 4.5 m long gets a shadow
  // of 2.35 by 5.2 m, an occlusion sheet of 1.9 by 4.14 m and a neon sheet of 2.7 by 5.1 m.
  model->shadow = Upload(Sheet({m.width + 0.55f, m.length + 0.7f}), row, "shadow");
  model->ambient_occlusion = Upload(Sheet({m.width + 0.1f, m.length * 0.92f}), row, "car_ao");
  model->neon = Upload(Sheet({m.width + 0.9f, m.length + 0.6f}), row, "neon");

  model->speed_picture = kit::ToTexture(DialFacePicture(DialKind::kSpeed, row.speedo_top));
  model->revs_picture = kit::ToTexture(DialFacePicture(DialKind::kRevs, row.tacho_top));
  model->boost_picture = kit::ToTexture(DialFacePicture(DialKind::kBoost, 2));
  return model;
}

std::shared_ptr<const CarModelMeshes> SharedCarMeshes(platform::World& world, const CarDimensions& m, CarKind kind,
                                                      const CarLooksRow& row) {
  // The name alone is the key: a later call with the same name but other measures or kind gets the
  // meshes already registered.
  const std::string path = "CarLooks/Models/" + row.name;
  platform::Resources& resources = world.resources();
  if (!resources.HasAsset<CarModelMeshes>(path)) {
    // The builder captures copies, so it does not depend on the caller's measures and row staying
    // alive.
    resources.AddAsset<CarModelMeshes>(path, [m, kind, row] { return BuildCarMeshes(m, kind, row); });
  }
  return resources.Load<CarModelMeshes>(path);
}

}  // namespace talvyn::content
