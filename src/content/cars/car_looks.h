#pragma once
// A car's looks: every visible part of one car, built from its row of the looks table (assets/car_looks.json)
// and its measures. Each part is its own mesh and renderer, so that paint, rims, glass, chrome and neon can be
// changed apart. Meshes and materials are made once per car model and shared by all its instances.
//
// Frame: the car's own, as in car_dimensions.h (x across, y up from the road, z forward, the origin on the
// road midway between the axles).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/cars/car_dimensions.h"
#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace platform {
class Material;
class MeshRenderer;
class Object;
class Transform;
class World;
}  // namespace platform

namespace talvyn::content {

struct CarModelMeshes;

// How the lamps of one end are laid out.
enum class LampStyle {
  kRoundPair,  // one round lamp a side (older cars, off-roaders, vans)
  kRoundTwin,  // two round lamps a side
  kRectangle,  // one upright-edged block a side
  kSlim,       // a narrow swept band a side
};

// The rear wing or spoiler.
enum class SpoilerStyle { kNone, kLip, kWing };

// The spoke pattern of the car's own rims.
enum class RimStyle {
  kSteel,   // a plain steel disc with a small cap and slots
  kSpokes,  // open spokes
  kMesh,    // many thin spokes
};

// Instruments in the cabin.
enum class DialLayout {
  kTwoRound,    // speedometer and tachometer side by side
  kThreeRound,  // the two with a small boost or fuel dial between them
  kWideStrip,   // one wide speedometer band (older saloons) with a small tachometer
};

// One row of the looks table: the shape a car's name suggests. Heights and lengths are metres in the car's
// frame unless said otherwise; shares are of the car's length, measured from its nose.
struct CarLooksRow {
  std::string name;  // the car's template name, one of the car list

  // Side profile.
  float nose_height = 0.72f;      // m, the top of the nose at the front tip
  float bonnet_height = 0.95f;    // m, the bonnet at the windscreen's foot
  float windscreen_foot = 0.33f;  // share: where the windscreen starts
  float windscreen_run = 0.7f;    // m along z from its foot to the roof: the rake
  float roof_end = 0.72f;         // share: where the roof ends and the rear glass begins
  float rear_glass_run = 0.5f;    // m along z from the roof's end down to the deck (or the tail on a hatch)
  float deck_height = 1.0f;       // m, the boot lid (saloon, coupe) or the tail's top (hatch, estate, van)
  float tail_height = 0.95f;      // m, the top of the tail at the rear tip
  float belt_front = 0.92f;       // m, where the side glass starts, at the windscreen
  float belt_rear = 0.98f;        // m, at the rear pillar
  float sill_height = 0.0f;       // m, the sill line; 0 takes the measures' ground clearance + 0.05
  float roof_narrowing = 0.8f;    // the roof's half width as a share of the body's
  float end_rounding = 0.14f;     // m, how round the nose and tail are
  float nose_taper = 0.9f;        // the half width at the nose as a share of the widest
  float tail_taper = 0.92f;       // the same at the tail
  int side_windows = 2;           // windows a side: 1 (coupe, lorry cab), 2, 3 (estate, van)
  bool black_pillars = false;     // the pillars between the side windows blacked out, as on newer cars

  // Face and tail.
  LampStyle head_lamps = LampStyle::kRectangle;
  glm::vec2 head_lamp_size{0.34f, 0.12f};  // m, width and height of one side's lamp
  LampStyle tail_lamps = LampStyle::kRectangle;
  glm::vec2 tail_lamp_size{0.3f, 0.12f};  // m
  glm::vec2 grille_size{0.6f, 0.14f};     // m, width and height
  float bumper_height = 0.4f;             // m, the bumpers' middle above the road

  // Extras.
  SpoilerStyle spoiler = SpoilerStyle::kNone;
  bool bonnet_scoop = false;  // an air scoop on the bonnet
  bool roof_rack = false;     // rails on the roof
  bool spare_wheel = false;   // a spare wheel on the tail door
  bool wide_arches = false;   // flared arches (racing versions, big off-roaders)
  bool chrome_trim = false;   // a chrome belt strip and bumper tops (older and luxury cars)

  // Colours of the car as delivered.
  platform::Color paint{0.7f, 0.08f, 0.06f, 1};
  platform::Color rim_colour{0.75f, 0.76f, 0.78f, 1};
  platform::Color interior{0.16f, 0.16f, 0.17f, 1};  // dashboard, seats and door cards
  RimStyle rims = RimStyle::kSpokes;
  int rim_spokes = 5;

  // Cabin.
  DialLayout dials = DialLayout::kTwoRound;
  int speedo_top = 220;      // km/h, the last mark on the speedometer
  int tacho_top = 8;         // thousands of rpm, the last mark on the tachometer
  float seat_height = 0.0f;  // m, the driver's eye above the road; 0 puts it from the roof's height
};

// Where a car's looks put the things the car's components are wired to. Every object is a child (or a deeper
// descendant) of the root given to BuildCarLooks, and named as the components look for them.
struct CarLooks {
  // The body as seen from outside ("Body"): each material its own renderer on its own child, so that a paint
  // or part record can change one alone.
  platform::Object* body = nullptr;
  platform::MeshRenderer* paint = nullptr;         // "Body/Paint": the shell, painted bumpers, mirrors, extras
  platform::MeshRenderer* glass = nullptr;         // "Body/Glass"
  platform::MeshRenderer* trim = nullptr;          // "Body/Trim": black plastic, rubber, the underside, grille
  platform::MeshRenderer* chrome = nullptr;        // "Body/Chrome": chrome bumpers, strips, handles, exhaust
  platform::MeshRenderer* lamps = nullptr;         // "Body/Lamps": head, tail, brake and indicator lenses
  platform::MeshRenderer* mirror_glass = nullptr;  // "Body/MirrorGlass": the door mirrors' glass
  platform::MeshRenderer* head_covers = nullptr;   // "Body/HeadLampCovers": glass that takes the lamps' tint
  platform::MeshRenderer* tail_covers = nullptr;   // "Body/TailLampCovers"
  platform::MeshRenderer* cargo_box = nullptr;     // "Body/CargoBox": a lorry's, which a part can take off
  platform::MeshRenderer* seated_racer = nullptr;  // "racer": the driver in his seat, seen through the glass
  // The low-detail body drawn on a far remote car ("BodyFar"), off until the car is far.
  platform::MeshRenderer* far_body = nullptr;
  // The cabin as seen from the seat ("Cabin"): dashboard, dials, seats, door cards, the bonnet seen through the
  // windscreen and the inside of the glass.
  platform::Object* cabin = nullptr;

  // The lists the player's controller switches between the views.
  std::vector<platform::MeshRenderer*> inside_meshes;   // drawn only from the seat
  std::vector<platform::Object*> inside_objects;        // active only in the seat view ("Cabin")
  std::vector<platform::MeshRenderer*> outside_meshes;  // the body, drawn in the outside views
  std::vector<platform::Object*> outside_objects;
  std::vector<platform::MeshRenderer*> far_show_meshes;  // the low-detail body
  std::vector<platform::MeshRenderer*> far_hide_meshes;  // the full body, hidden when far

  // Wheel models, one a corner in WheelPos order (front left, front right, rear left, rear right), each
  // placed at its wheel's centre as a child of the root, with the outer face outward. The template parents
  // each under its wheel object (keeping the pose). The model's tyre and rim are separate renderers.
  std::array<platform::Object*, 4> wheel_models{};
  std::array<std::vector<platform::MeshRenderer*>, 4> wheel_renderers;  // full detail, for the wheel lists
  std::array<platform::MeshRenderer*, 4> wheel_low_poly{};              // "wheel_lp" of each model
  std::shared_ptr<platform::Material> tyre_material, rim_material;

  // Instruments.
  platform::Object* dashboard = nullptr;  // "DashBoard", the child that carries the gauges' component
  // Needles turn about their local z (towards the driver), a positive angle clockwise as the driver sees it;
  // 0 points straight up.
  platform::Object* speedo_needle = nullptr;
  platform::Object* tacho_needle = nullptr;
  platform::Object* boost_needle = nullptr;   // only with DialLayout::kThreeRound
  platform::Object* digital_speed = nullptr;  // where the speed text stands (face to the driver)
  platform::Object* digital_gear = nullptr;   // where the gear text stands
  // Needle angles, degrees about the needle's z, for the gauges' base angle and factors: the zero mark and
  // the degrees one km/h, or ten rpm, turn it.
  float speedo_zero_angle = 0;
  float speedo_degrees_per_kmh = 1;
  float tacho_zero_angle = 0;
  float tacho_degrees_per_10rpm = 0.03f;
  float boost_zero_angle = 0;
  float boost_degrees_per_bar = 90;

  // "SteeringWheel", under "SteeringColumn": turns about its local z (along the column, towards the driver),
  // a positive angle clockwise as the driver sees it.
  platform::Object* steering_wheel = nullptr;
  platform::Object* hands = nullptr;  // "Hands": where the driver's hands sit on the wheel

  // Lamps: each lens set has its own material, so each can light alone.
  std::shared_ptr<platform::Material> head_lamp_material;   // "_EmissionLM" lights it
  std::shared_ptr<platform::Material> tail_lamp_material;   // "_EmissionLM" lights it (with the dash)
  std::shared_ptr<platform::Material> brake_lamp_material;  // "_Intensity" lights it (brake lights)
  std::shared_ptr<platform::Material> indicator_material;   // "_EmissionLM"
  // The dial faces and needles: "_EmissionLM" lights them with the dash lights.
  std::vector<std::shared_ptr<platform::Material>> dash_glow_materials;
  std::shared_ptr<platform::Material> paint_material;  // the body colour
  platform::Object* front_lights = nullptr;            // "FrontLights": headlamp glow, on with the beams outside
  platform::Object* back_lights = nullptr;             // "BackLights": tail-lamp glow, on with the brake outside
  platform::Object* spotlight = nullptr;               // "Spotlight": the near beam (a spot light)
  platform::Object* spotlight_far = nullptr;           // "SpotlightFar": the far beam

  // Ground visuals.
  platform::Object* shadow = nullptr;  // "Shadow": a soft dark blob under the car
  platform::Object* car_ao = nullptr;  // "car_ao": the darker contact patch under the body
  platform::Object* neon = nullptr;    // "Neon": the underglow strip, its renderer off until fitted
  std::shared_ptr<platform::Material> neon_material;

  // Points on the body.
  platform::Object* mirror = nullptr;  // "Mirror": the inside rear-view mirror's mount; a camera may go under it
  platform::MeshRenderer* mirror_face = nullptr;  // its glass, for a mirror material
  platform::Object* intake = nullptr;             // "Intake": the engine's air intake, also the intake upgrade point
  platform::Object* exit_point = nullptr;         // "pas0": where the driver stands after getting out

  // Camera points: "Cameras/CarCam" (the driver's eyes), "CamP1" (the seat), "CamP2" (chase), "CamP3" (start),
  // "CamPivot" and "CamPivot/CamRotator" (the orbit's pivot and arm).
  platform::Object* car_cam = nullptr;
  platform::Object* cam_p1 = nullptr;
  platform::Object* cam_p2 = nullptr;
  platform::Object* cam_p3 = nullptr;
  platform::Object* cam_pivot = nullptr;
  platform::Object* cam_rotator = nullptr;

  // The garage's upgrade markers, direct children of the root named by their point codes ("Engine", "Wheel",
  // "Intake", "Exhaust", "Xenon", "Gearbox", "Suspension", "Lightening", "Brakes", "Manifold", "Styling",
  // "Emotor", "Wires", "Battery"); "Intake" is the intake above.
  std::vector<platform::Object*> upgrade_points;

  // The model's shared meshes, for wheels of further axles (AddWheelModel).
  std::shared_ptr<const CarModelMeshes> model;
};

// One wheel model like the car's own ("WheelModel": "Tyre", "Rim", and "wheel_lp" switched off), for a wheel
// the four corners do not cover (a lorry's third axle): under `parent` at `local_position`, its outer face
// outward for a left or a right wheel.
struct WheelModel {
  platform::Object* model = nullptr;
  std::vector<platform::MeshRenderer*> renderers;  // full detail: tyre and rim
  platform::MeshRenderer* low_poly = nullptr;
};
WheelModel AddWheelModel(const CarLooks& looks, platform::Object& parent, const glm::vec3& local_position, bool left);

// The looks table, checked when read: every field typed and in range, names unique. Nothing when broken (the
// error is logged naming the file, row and field).
inline constexpr const char* kCarLooksTable = "car_looks.json";
std::optional<std::vector<CarLooksRow>> ReadCarLooksTable(const std::string& file = kCarLooksTable);
// The row of that name, or null.
const CarLooksRow* FindCarLooks(const std::vector<CarLooksRow>& rows, const std::string& name);

// Builds every visible part of the car under `root` and returns where each piece is. The kind picks the
// family of the shape; the row and the measures make this car's own.
CarLooks BuildCarLooks(platform::Object& root, const CarDimensions& measures, CarKind kind, const CarLooksRow& row);

// The cars' effects: the tyre smoke each wheel carries and the scene's skid-mark layer (a scene places one
// object of that template named "Skidmarks").
inline constexpr const char* kTireSmokeTemplate = "Effects/TireSmoke";
inline constexpr const char* kSkidmarksTemplate = "Effects/Skidmarks";
void RegisterCarEffects(platform::World& world);

}  // namespace talvyn::content
