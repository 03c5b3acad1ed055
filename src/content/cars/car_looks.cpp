/*
 * Creates the objects, renderers and lights of one car under a given root and gathers pointers to
 * them in a CarLooks. BuildCarLooks gets the model's shared meshes first, makes the materials from
 * the table row and the dial pictures those meshes carry, then passes both to one builder for each
 * area: body, cabin, wheels, lamps, ground and points. While they create parts, the builders also
 * fill the lists that tell outside, seat and far views apart. The far body, low-detail wheels,
 * lamp glows, beams and underglow start switched off. AddWheelModel later draws on a finished
 * CarLooks to make further wheels that match.
 */
#include "content/cars/car_looks.h"

#include "content/cars/car_looks_materials.h"
#include "content/cars/car_looks_meshes.h"
#include "content/people/racer_figure.h"
#include "content/people/seated_hands.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/world.h"
#include "vehicle/effects/car_neon.h"
#include "vehicle/effects/car_shadow.h"
#include "vehicle/parts/car_lamp.h"

namespace talvyn::content {
namespace {

using platform::MeshRenderer;
using platform::Object;

// The chase camera hangs this far behind the tail and above the roof; the start point further out.
constexpr glm::vec3 kChaseOffset{0.0f, 1.05f, -4.3f};  // m: (0, above the roof, behind the tail)
constexpr glm::vec3 kStartOffset{3.2f, 1.4f, -6.5f};   // m
constexpr float kOrbitDistance = 3.6f;                 // m beyond the car's end
constexpr float kOrbitHeight = 1.5f;                   // m above the pivot
constexpr float kDriverStepOut = 0.6f;                 // m beside the body where the driver stands
// The pitch sets where the middle of the beam meets a flat road: from a lamp 0.7 m up, 4 degrees
// gives 0.7 / tan 4, about 10 m ahead, and the far beam's 1 degree about 40 m.
constexpr float kBeamPitch = 4;                        // degrees the near beam looks down
constexpr float kFarBeamPitch = 1;                     // degrees

// The pose is local to the parent, so a child of the root takes plain car-frame coordinates, while
// a child of a tilted holder turns and moves in that holder's plane. The default rotation is the
// identity, with w written first.
Object& Child(Object& parent, const char* name, const glm::vec3& position = glm::vec3(0),
              const glm::quat& rotation = {1, 0, 0, 0}) {
  Object& child = parent.world().CreateObject(name, &parent.transform());
  child.transform().SetLocalPositionAndRotation(position, rotation);
  return child;
}

// Materials go to the mesh's parts by position, so the order of each list below has to match the
// order in which the mesh was divided. The renderer is returned so that callers can keep its
// address or change further settings, as BuildGround does with receiveShadows.
MeshRenderer& Draw(Object& object, std::shared_ptr<platform::Mesh> mesh,
                   std::vector<std::shared_ptr<platform::Material>> materials, bool casts_shadow = true) {
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.sharedMesh = std::move(mesh);
  renderer.SetSharedMaterials(std::move(materials));
  renderer.castShadows = casts_shadow;
  return renderer;
}

MeshRenderer& DrawChild(Object& parent, const char* name, std::shared_ptr<platform::Mesh> mesh,
                        std::vector<std::shared_ptr<platform::Material>> materials, bool casts_shadow = true) {
  return Draw(Child(parent, name), std::move(mesh), std::move(materials), casts_shadow);
}

// The two points must differ, and the line between them must not run straight up or down:
// otherwise there is no direction to face, or the up vector cannot settle the roll.
glm::quat Looking(const glm::vec3& from, const glm::vec3& at) {
  return platform::LookRotation(at - from, platform::kUp);
}

void BuildBody(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarMaterials& m) {
  Object& body = Child(root, "Body");
  looks.body = &body;
  looks.paint = &DrawChild(body, "Paint", model.paint, {m.paint});
  looks.glass = &DrawChild(body, "Glass", model.glass, {m.glass}, false);
  looks.trim = &DrawChild(body, "Trim", model.trim, {m.trim});
  looks.chrome = &DrawChild(body, "Chrome", model.chrome, {m.chrome});
  looks.lamps = &DrawChild(body, "Lamps", model.lamps, {m.head_lamp, m.tail_lamp, m.brake_lamp, m.indicator});
  looks.mirror_glass = &DrawChild(body, "MirrorGlass", model.mirror_glass, {m.mirror_glass}, false);
  looks.head_covers = &DrawChild(body, "HeadLampCovers", model.head_cover, {m.lamp_cover}, false);
  looks.tail_covers = &DrawChild(body, "TailLampCovers", model.tail_cover, {m.lamp_cover}, false);
  // Seen through the windows from outside: the cabin's shell and furniture, drawn by renderers of the outside set.
  MeshRenderer& interior = DrawChild(body, "Interior", model.shell, {m.lining, m.interior_dark, m.inner_glass}, false);
  // The same shell and furniture meshes are drawn a second time under "Cabin" for the seat view.
  // These two renderers belong to the outside list so that the two copies can be switched apart.
  MeshRenderer& seats = DrawChild(body, "Seats", model.furniture, {m.interior, m.interior_dark, m.chrome}, false);
  looks.outside_meshes = {looks.paint,        looks.glass, looks.trim, looks.chrome,      looks.lamps,
                          looks.mirror_glass, &interior,   &seats,     looks.head_covers, looks.tail_covers};
  // Models without a cargo box leave looks.cargo_box null, so users of that field have to test it.
  if (model.cargo_box) {
    looks.cargo_box = &DrawChild(body, "CargoBox", model.cargo_box, {m.paint, m.trim});
    looks.outside_meshes.push_back(looks.cargo_box);
  }
  // The driver in his seat, on the root's child "racer": the controller hides him while he is out of the car.
  looks.seated_racer = &DrawChild(root, "racer", model.seated_racer, SeatedRacerMaterials(root.world()));
  looks.outside_meshes.push_back(looks.seated_racer);
  // This is a copy, so it must come after the cargo box and the driver are added. A mesh pushed to
  // outside_meshes later would stay drawn on top of the far body.
  looks.far_hide_meshes = looks.outside_meshes;

  // The far body shares the paint, trim and lamp materials of the full one, so a change made to
  // one of those materials shows at either distance.
  looks.far_body =
      &DrawChild(root, "BodyFar", model.far, {m.paint, m.far_glass, m.trim, m.trim, m.head_lamp, m.tail_lamp});
  looks.far_body->SetEnabled(false);
  looks.far_show_meshes = {looks.far_body};
}

void BuildDials(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarMaterials& m) {
  const CabinLayout& cabin = model.cabin;
  Object& dash = Child(root, "DashBoard");
  looks.dashboard = &dash;
  const auto dial = [&](const char* name, const char* needle_name, const DialPlace& place,
                        std::shared_ptr<platform::Mesh> face, std::shared_ptr<platform::Mesh> needle,
                        const std::shared_ptr<platform::Material>& face_material) -> Object* {
    // A layout without this dial creates nothing and yields null, which is how boost_needle stays
    // null on a car with two dials.
    if (!place.present) return nullptr;
    Object& holder = Child(dash, name, place.centre, cabin.dial_tilt);
    looks.inside_meshes.push_back(&Draw(holder, std::move(face), {face_material}, false));
    // The needle hangs under the tilted holder, so turning it about its local z sweeps it across
    // the face whatever the dash's tilt. It starts at the zero mark, not straight up.
    Object& hand = Child(holder, needle_name, glm::vec3(0), platform::Euler(0, 0, kDialZero));
    looks.inside_meshes.push_back(&Draw(hand, std::move(needle), {m.needle}, false));
    return &hand;
  };
  looks.speedo_needle =
      dial("SpeedoDial", "SpeedoNeedle", cabin.speedo, model.speedo_face, model.needle, m.dial_face_speed);
  looks.tacho_needle = dial("TachoDial", "TachoNeedle", cabin.tacho, model.tacho_face, model.needle, m.dial_face_revs);
  looks.boost_needle =
      dial("BoostDial", "BoostNeedle", cabin.boost, model.boost_face, model.short_needle, m.dial_face_boost);
  looks.digital_speed = &Child(dash, "DigitalSpeed", cabin.digital_speed, cabin.dial_tilt);
  looks.digital_gear = &Child(dash, "DigitalGear", cabin.digital_gear, cabin.dial_tilt);
  // The list holds all three face materials even when a dial is absent, so its length says nothing
  // about which dials exist.
  looks.dash_glow_materials = {m.dial_face_speed, m.dial_face_revs, m.dial_face_boost, m.needle};
}

void BuildCabin(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarMaterials& m,
                const CarLooksRow& row) {
  const CabinLayout& cabin = model.cabin;
  Object& inside = Child(root, "Cabin");
  looks.cabin = &inside;
  // The shell, front and furniture need no place in inside_meshes, because switching this one
  // object covers them. Dials, steering wheel and mirror hang elsewhere under the root, so their
  // renderers are listed one by one.
  looks.inside_objects = {&inside};
  DrawChild(inside, "Shell", model.shell, {m.lining, m.interior_dark, m.inner_glass}, false);
  DrawChild(inside, "Front", model.front, {m.paint, m.trim, m.chrome, m.mirror_glass});
  DrawChild(inside, "Furniture", model.furniture, {m.interior, m.interior_dark, m.chrome});
  BuildDials(looks, root, model, m);

  // The dials read as rpm at ten per degree-step: the gauges' base angle is the zero mark.
  looks.speedo_zero_angle = kDialZero;
  // The needle's angle is the zero angle plus speed times this factor. With a last mark of 220,
  // 110 km/h turns it half the sweep. The floor of 40 keeps a zero or tiny value in the row from
  // dividing by zero or giving a wild factor.
  looks.speedo_degrees_per_kmh = kDialSweep / static_cast<float>(std::max(row.speedo_top, 40));
  looks.tacho_zero_angle = kDialZero;
  // The top mark is in thousands of rpm and the factor is for ten rpm, hence the 100: a top of 8
  // means 8000 rpm, or 800 steps of ten, over the full sweep.
  looks.tacho_degrees_per_10rpm = kDialSweep / (100.0f * static_cast<float>(std::max(row.tacho_top, 3)));
  looks.boost_zero_angle = kDialZero;
  // The full sweep stands for 2 bar on every car, as the row has no top mark for boost.
  looks.boost_degrees_per_bar = kDialSweep / 2.0f;

  // The column holds the tilt and the wheel under it starts unrotated, so steering is a plain turn
  // about the wheel's local z. The hands are the wheel's sibling, so they do not inherit its turn
  // from the hierarchy.
  Object& column = Child(root, "SteeringColumn", cabin.wheel_centre, cabin.column);
  Object& wheel = Child(column, "SteeringWheel");
  looks.steering_wheel = &wheel;
  // The wheel's own rim and spokes on a child, so that a racing wheel can take their place.
  looks.inside_meshes.push_back(
      &DrawChild(wheel, "StockWheel", model.steering_wheel, {m.interior_dark, m.interior_dark, m.chrome}));
  looks.hands = &Child(column, "Hands");
  BuildSeatedHands(*looks.hands, wheel, cabin.wheel_radius);

  // The half turn points the mount's forward axis at the tail, so a camera placed under it without
  // a rotation of its own looks behind the car.
  Object& mirror = Child(root, "Mirror", cabin.mirror, platform::AngleAxis(180.0f, platform::kUp));
  looks.mirror = &mirror;
  looks.mirror_face = &Draw(mirror, model.mirror_face, {m.mirror_glass}, false);
  looks.inside_meshes.push_back(looks.mirror_face);
}

WheelModel MakeWheel(Object& parent, const CarModelMeshes& model, const std::shared_ptr<platform::Material>& tyre,
                     const std::shared_ptr<platform::Material>& rim, const glm::vec3& at, bool left) {
  // The outer face looks along the model's +x; a left wheel is turned round (the wheel does the same).
  Object& wheel = Child(parent, "WheelModel", at, platform::AngleAxis(left ? 180.0f : 0.0f, platform::kUp));
  WheelModel made{.model = &wheel};
  // Tyre first, then rim: code that changes one of them through wheel_renderers depends on this
  // order.
  made.renderers = {&DrawChild(wheel, "Tyre", model.tyre, {tyre}), &DrawChild(wheel, "Rim", model.rim, {rim})};
  made.low_poly = &DrawChild(wheel, "wheel_lp", model.wheel_low, {tyre, rim});
  made.low_poly->SetEnabled(false);
  return made;
}

void BuildWheels(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarDimensions& dims,
                 const CarMaterials& m) {
  looks.tyre_material = m.tyre;
  looks.rim_material = m.rim;
  // The order is front left, front right, rear left, rear right, and the sign of x also decides
  // which wheels are turned round. With the default measures the front left centre is at (-0.715,
  // 0.31, 1.25). Its height equals the radius, so the tread just touches the road.
  const glm::vec3 corners[4] = {{-0.5f * dims.track_front, dims.wheel_radius, dims.front_axle_z()},
                                {0.5f * dims.track_front, dims.wheel_radius, dims.front_axle_z()},
                                {-0.5f * dims.track_rear, dims.wheel_radius, dims.rear_axle_z()},
                                {0.5f * dims.track_rear, dims.wheel_radius, dims.rear_axle_z()}};
  for (std::size_t i = 0; i < 4; ++i) {
    const WheelModel wheel = MakeWheel(root, model, m.tyre, m.rim, corners[i], corners[i].x < 0.0f);
    looks.wheel_models[i] = wheel.model;
    looks.wheel_renderers[i] = wheel.renderers;
    looks.wheel_low_poly[i] = wheel.low_poly;
  }
}

void BuildLamps(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarMaterials& m) {
  looks.head_lamp_material = m.head_lamp;
  looks.tail_lamp_material = m.tail_lamp;
  looks.brake_lamp_material = m.brake_lamp;
  looks.indicator_material = m.indicator;
  looks.paint_material = m.paint;
  // Each glow faces the way its lamp shines and dims as the camera moves off that axis.
  const auto glows = [&](const char* name, glm::vec3 lamp, const std::shared_ptr<platform::Material>& material,
                         float size, float facing) -> Object* {
    // Both sides' glows hang under one holder, so a single switch lights or darkens the pair.
    Object& holder = Child(root, name);
    // The model gives one lamp position and the other side is its mirror image in x.
    for (const float side : {-1.0f, 1.0f}) {
      Object& glow = Child(holder, "Glow", {side * lamp.x, lamp.y, lamp.z}, platform::Euler(0, facing, 0));
      auto& flare = glow.AddComponent<platform::LensFlare>();
      flare.material = material;
      flare.size = size;
      // The flare is added and set up before this, because the lamp component is handed the flare
      // of its own object to work on.
      glow.AddComponent<CarLamp>().flare = flare;
    }
    holder.SetActive(false);
    return &holder;
  };
  looks.front_lights = glows("FrontLights", model.head_lamp, m.flare_head, 0.9f, 0);
  looks.back_lights = glows("BackLights", model.tail_lamp, m.flare_tail, 0.45f, 180);

  // One beam from the car's middle serves both lamps. It starts 5 cm ahead of the lamps' position.
  const glm::vec3 beam{0.0f, model.head_lamp.y, model.head_lamp.z + 0.05f};
  const auto spot = [&](const char* name, float pitch, float range, float angle) -> Object* {
    Object& holder = Child(root, name, beam, platform::Euler(pitch, 0, 0));
    auto& light = holder.AddComponent<platform::Light>();
    light.type = platform::LightType::kSpot;
    light.color = {1.0f, 0.95f, 0.85f, 1};
    light.intensity = 2.2f;
    light.range = range;
    light.spotAngle = angle;
    holder.SetActive(false);
    return &holder;
  };
  looks.spotlight = spot("Spotlight", kBeamPitch, 45.0f, 70.0f);
  looks.spotlight_far = spot("SpotlightFar", kFarBeamPitch, 110.0f, 40.0f);
}

// The shadow, the contact patch it carries and the underglow lie on the ground below the car, whatever the
// body does on its springs or in the air. They share the body's layer, which their own rays skip, so that the
// ground they look for is never theirs.
void BuildGround(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarMaterials& m) {
  looks.shadow = &Child(root, "Shadow", {0, 0.03f, 0});
  looks.shadow->SetLayer(root.layer());
  Draw(*looks.shadow, model.shadow, {m.shadow}, false).receiveShadows = false;
  looks.shadow->AddComponent<CarShadow>();
  // The patch lies 5 mm above the shadow, so that the two flat layers do not flicker through each
  // other.
  looks.car_ao = &Child(root, "car_ao", {0, 0.035f, 0});
  Draw(*looks.car_ao, model.ambient_occlusion, {m.ambient_occlusion}, false).receiveShadows = false;
  looks.neon = &Child(root, "Neon", {0, 0.03f, 0});
  looks.neon->SetLayer(root.layer());
  // Off until a glow part is fitted: the part switches the object on.
  MeshRenderer& glow = Draw(*looks.neon, model.neon, {m.neon}, false);
  glow.receiveShadows = false;
  looks.neon->AddComponent<CarNeon>();
  looks.neon->SetActive(false);
  looks.neon_material = m.neon;
}

void BuildPoints(CarLooks& looks, Object& root, const CarModelMeshes& model, const CarDimensions& dims) {
  const CarProfile& p = model.profile;
  const CabinLayout& cabin = model.cabin;
  const glm::quat eye_rotation = platform::Euler(cabin.eye_pitch, 0, 0);
  Object& cameras = Child(root, "Cameras");
  // CarCam and CamP1 start with the same pose but are separate objects, so one can be moved
  // without the other.
  looks.car_cam = &Child(cameras, "CarCam", cabin.eye, eye_rotation);
  looks.cam_p1 = &Child(root, "CamP1", cabin.eye, eye_rotation);
  // Height and distance are added to this car's roof and tail, so a lorry's camera moves up and
  // back with its body. With the roof at 1.45 m and the tail at z -2.2, the camera is at y 2.5 and
  // z -6.5, looking at a point 1.17 m up.
  const glm::vec3 chase{kChaseOffset.x, p.roof_height + kChaseOffset.y, p.bed_rear + kChaseOffset.z};
  const glm::vec3 aim{0, 0.6f * p.roof_height, 0};
  looks.cam_p2 = &Child(root, "CamP2", chase, Looking(chase, aim + glm::vec3(0, 0.3f, 0)));
  const glm::vec3 start{kStartOffset.x, p.roof_height + kStartOffset.y, p.bed_rear + kStartOffset.z};
  looks.cam_p3 = &Child(root, "CamP3", start, Looking(start, aim));
  const glm::vec3 pivot{0, 0.5f * p.roof_height, 0};
  looks.cam_pivot = &Child(root, "CamPivot", pivot);
  // The arm is in the pivot's frame, so the target (0, 0, 0) is the pivot itself, and turning the
  // pivot swings the camera round the car while it keeps facing it.
  const glm::vec3 arm{0, kOrbitHeight, p.bed_rear - kOrbitDistance};
  looks.cam_rotator = &Child(*looks.cam_pivot, "CamRotator", arm, Looking(arm, glm::vec3(0)));

  const float driver_z = cabin.eye.z + 0.1f;
  // The driver gets out on the left, with his feet at road height and his back to the car. A half
  // width of 0.85 m puts him at x -1.45.
  looks.exit_point = &Child(root, "pas0", {-(p.half_width + kDriverStepOut), 0, driver_z},
                            platform::LookRotation(-platform::kRight, platform::kUp));

  // The garage's upgrade markers, where each system sits.
  const float bonnet_z = 0.5f * (p.windscreen_foot + p.front);
  // The bonnet's height comes from the last point of the top outline, which must therefore not be
  // empty. Half the roof's height is the lower limit, so with a roof at 1.45 m the markers are
  // placed from at least 0.725 m.
  const float bonnet_y = std::max(model.shape.top.back().y, 0.5f * p.roof_height);
  const float hw = p.half_width;
  const struct {
    const char* code;
    glm::vec3 at;
  } points[] = {
      {"Engine", {0, bonnet_y + 0.05f, bonnet_z}},
      {"Wheel", {-hw - 0.05f, dims.wheel_radius, dims.front_axle_z()}},
      {"Intake", {0.55f * hw, bonnet_y - 0.05f, p.front - 0.35f}},
      {"Exhaust", {0.55f * hw, p.sill - 0.05f, p.bed_rear - 0.05f}},
      {"Xenon", {-(hw - 0.25f), model.head_lamp.y, p.front + 0.05f}},
      {"Gearbox", {0, p.sill + 0.15f, p.windscreen_foot - 0.3f}},
      {"Suspension", {hw + 0.05f, dims.wheel_radius + 0.2f, dims.rear_axle_z()}},
      {"Lightening", {0, 0.5f * (p.sill + p.roof_height), cabin.eye.z}},
      {"Brakes", {hw + 0.05f, dims.wheel_radius, dims.front_axle_z()}},
      {"Manifold", {-0.35f * hw, bonnet_y - 0.15f, bonnet_z}},
      {"Styling", {hw + 0.05f, 0.5f * (p.sill + model.shape.belt.front().y), 0.5f * (p.rear + p.windscreen_foot)}},
      {"Emotor", {0, dims.wheel_radius, dims.rear_axle_z()}},
      {"Wires", {0.35f * hw, bonnet_y - 0.05f, 0.5f * (bonnet_z + p.windscreen_foot)}},
      {"Battery", {-0.5f * hw, bonnet_y - 0.1f, p.front - 0.45f}},
  };
  for (const auto& point : points) {
    Object& marker = Child(root, point.code, point.at);
    looks.upgrade_points.push_back(&marker);
    // The string_view makes this compare the text; two bare char pointers would compare addresses.
    if (std::string_view(point.code) == "Intake") looks.intake = &marker;
  }
}

}  // namespace

// The match is exact and the first one wins. The pointer leads into the caller's vector, so it is
// valid only while that vector lives and is not resized.
const CarLooksRow* FindCarLooks(const std::vector<CarLooksRow>& rows, const std::string& name) {
  for (const CarLooksRow& row : rows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The looks must come from BuildCarLooks, since the model pointer is used without a test. The new
// wheel is not entered in the looks' wheel arrays, so the caller has to keep the result to switch
// its detail or change its rim.
WheelModel AddWheelModel(const CarLooks& looks, Object& parent, const glm::vec3& local_position, bool left) {
  return MakeWheel(parent, *looks.model, looks.tyre_material, looks.rim_material, local_position, left);
}

CarLooks BuildCarLooks(Object& root, const CarDimensions& measures, CarKind kind, const CarLooksRow& row) {
  // The meshes come before the materials because the dial faces need the pictures stored with
  // them.
  const std::shared_ptr<const CarModelMeshes> model = SharedCarMeshes(root.world(), measures, kind, row);
  const CarMaterials materials =
      MakeCarMaterials(root.world(), row, {model->speed_picture, model->revs_picture, model->boost_picture});
  CarLooks looks;
  // Keeping the shared pointer here holds the meshes for as long as the looks live, which
  // AddWheelModel relies on.
  looks.model = model;
  BuildBody(looks, root, *model, materials);
  BuildCabin(looks, root, *model, materials, row);
  BuildWheels(looks, root, *model, measures, materials);
  BuildLamps(looks, root, *model, materials);
  BuildGround(looks, root, *model, materials);
  BuildPoints(looks, root, *model, measures);
  return looks;
}

}  // namespace talvyn::content
