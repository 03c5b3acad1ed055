/*
 * Turns rows of the parts table into the components of a car's tuning. BuildCarParts readies the
 * front panel and the holder, then AddPart makes one child object per row and hands it to the
 * helpers, which add an effect component only where the row carries data for it. Many values are
 * worked out here from the car's stock figures, so they are fixed when the car is built. Pieces,
 * gauges and materials are looked up by name in PartLooks, and a name that is not found is
 * skipped. The root's controller and the dashboard have to exist beforehand, because the xenon and
 * dash parts copy from them.
 */
#include "content/cars/car_parts.h"

#include <algorithm>
#include <cmath>

#include "content/cars/led_programs.h"
#include "garage/effects/part_data.h"
#include "garage/effects/tuning_effects.h"
#include "garage/paint/paint.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/gauges/dash_board.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kRpmTorqueToHp = 7021.324f;   // hp = rpm × N·m / this
constexpr float kXenonBrightness = 1.5f;      // the beams' intensity against the car's own bulbs
constexpr int kForwardGearsFrom = 2;          // ratios: reverse, neutral, then the forward gears
constexpr float kExhaustHeardFullWithin = 3;  // m

// Fills in the part's description alone; what the part does to the car sits in separate components
// that AddPart puts on the same object.
void Describe(Upgrade& upgrade, const PartRow& part) {
  upgrade.kind = part.kind;
  upgrade.requireList = part.require_list;
  upgrade.require_one = part.require_one;
  upgrade.requireAll = part.require_all;
  upgrade.deleteList = part.deletes;
  upgrade.linkedParts = part.linked;
  upgrade.custom_price = part.price;
  upgrade.set_from_stock = part.stock;
}

// Each block stands on its own, so one row can bring a turbo, an ECU and injectors together. The
// car's row supplies the stock figure where the part scales a value or leaves it out.
void AddEngine(Object& object, const PartRow& part, const CarRow& car) {
  if (!part.torque_k.empty() || part.capacity > 0) {
    auto& engine = object.AddComponent<UpgradeEngine>();
    engine.perfomance_k = part.torque_k;
    // A part that changes only the capacity brings no factors, so two points with 1 in their first
    // two values keep the list from being empty.
    if (engine.perfomance_k.empty()) engine.perfomance_k = {{1, 1, 0}, {1, 1, 100}};
    engine.new_volume = part.capacity > 0;
    // Without a new capacity this repeats the car's own, and new_volume tells the two cases apart.
    engine.engine_v = part.capacity > 0 ? part.capacity : car.engine.capacity;
  }
  if (part.new_curve) {
    // The first point stays where it is, at or below idle, so that the engine still starts.
    auto& curve = object.AddComponent<NewPerfomance>();
    curve.perfomance = car.engine.torque_curve;
    for (std::size_t i = 0; i < curve.perfomance.size(); ++i) {
      // With an rpm factor of 1.1, points at 800, 3000 and 6000 rpm land at 800, 3300 and 6600.
      // The torque factor applies to the first point as well.
      if (i > 0) curve.perfomance[i].x *= part.new_curve->x;
      curve.perfomance[i].y *= part.new_curve->y;
    }
  }
  // The reference capacity depends on the car: a row that starts its boost at 4000 rpm, on an
  // engine of 1.5 litres, stores 4000 × 1.5 / 3000 = 2 litres.
  if (part.turbo) {
    auto& turbo = object.AddComponent<UpgradeTurbo>();
    turbo.maxPressure = part.turbo->bar;
    // The boost starts at 3000 rpm on an engine of this capacity, and earlier on a larger one.
    turbo.engine_capacity_for_3000rpm_start = part.turbo->start_rpm * car.engine.capacity / 3000;
    turbo.spool_speed = part.turbo->spool;
    turbo.turbo_loss = part.turbo->loss;
    turbo.turbo_sound_k = part.turbo->sound;
  }
  if (part.ecu) {
    auto& ecu = object.AddComponent<UpgradeECU>();
    ecu.boost_factor = part.ecu->boost_factor;
    ecu.new_velo_limit_kmh = part.ecu->speed_limit;
    // A boost factor of exactly 1 means no change, so the graph is flagged for an update only for
    // other values.
    ecu.turbo_graph_update = part.ecu->boost_k != 1;
    ecu.boost_k = part.ecu->boost_k;
  }
  if (part.injectors) {
    auto& nozzles = object.AddComponent<UpgradeNozzles>();
    nozzles.nozzle_perfomance = part.injectors->x;
    // A count of zero keeps the car's own number of injectors, and only their flow changes.
    nozzles.nozzle_count = part.injectors->y > 0 ? part.injectors->y : car.engine.injector_count;
  }
  if (part.inertia_k) object.AddComponent<UpgradeLPack>().k_engine_enercia = *part.inertia_k;
}

// The base figures come from the car's row and never from another part, so the results do not
// depend on the order in which parts are built.
void AddChassis(Object& object, const PartRow& part, const CarRow& car) {
  if (part.gearbox) {
    auto& box = object.AddComponent<UpgradeGearbox>();
    box.new_gears = car.gearbox.gears;
    // Reverse and neutral keep their ratios, but the final drive below acts on every gear. With
    // gears_k 1.1 and final_drive_k 1.05 the forward gears end up 1.155 times as short overall,
    // and reverse 1.05 times.
    for (std::size_t i = kForwardGearsFrom; i < box.new_gears.size(); ++i) box.new_gears[i] *= part.gearbox->gears_k;
    box.new_final_drive = car.gearbox.final_drive * part.gearbox->final_drive_k;
    box.new_shift_time = part.gearbox->shift_time > 0 ? part.gearbox->shift_time : car.gearbox.shift_time;
  }
  if (part.aero) {
    auto& aero = object.AddComponent<UpgradeAero>();
    aero.cx_k = part.aero->x;
    aero.area_k = part.aero->y;
  }
  if (part.minus_kg) object.AddComponent<UpgradeWeight>().weight_minus = *part.minus_kg;
  if (part.suspension) {
    const SuspensionRow& s = *part.suspension;
    // The front axle alone is the base for travel, spring and dampers; the rear axle's figures are
    // not read. A front spring of 20000 N/m with a spring_k of 1.5 gives a rate of 30000.
    const AxleRow& front = car.axles.front();
    auto& springs = object.AddComponent<UpgradeSuspension>();
    springs.suspension_travel = front.travel * s.travel_k;
    springs.suspension_rate = front.spring * s.spring_k;
    springs.bump_rate = front.bump * s.damper_k;
    springs.rebound_rate = front.rebound * s.damper_k;
    springs.fast_bump_factor = s.fast_damper;
    springs.fast_rebound_factor = s.fast_damper;
    springs.delta_wheel_position = s.lower;
    springs.zerdan_front_delta = -s.lower_front;  // a lower front: the front wheels rise further
    springs.delta_forward_wheel_position_dx = s.inward;
    springs.delta_rear_wheel_position_dx = s.inward;
    springs.razval = s.razval;
    springs.down = s.down;
  }
}

// Gives null both for a piece the looks do not have and for a piece without a mesh renderer, so
// callers test a single result.
platform::Handle<platform::MeshRenderer> RendererOf(const PartLooks& pieces, const std::string& name) {
  Object* piece = pieces.Piece(name);
  return piece ? piece->GetComponent<platform::MeshRenderer>() : nullptr;
}

void AddVisible(Object& object, const PartRow& part, const PartLooks& pieces) {
  if (part.show.empty() && part.hide.empty()) return;
  auto& visible = object.AddComponent<UpgradeVisibleParts>();
  // Names the looks lack are dropped, so the component can end up with empty lists.
  for (const std::string& name : part.show) {
    if (Object* piece = pieces.Piece(name)) visible.visibleParts.emplace_back(*piece);
  }
  for (const std::string& name : part.hide) {
    if (Object* piece = pieces.Piece(name)) visible.hiddenParts.emplace_back(*piece);
  }
}

void AddMaterials(Object& object, const PartRow& part, const PartLooks& pieces) {
  if (!part.carbon.empty()) {
    auto& carbon = object.AddComponent<UpgradeCarbon>();
    carbon.myCarbon = pieces.carbon;
    for (const std::string& name : part.carbon) {
      if (auto renderer = RendererOf(pieces, name)) carbon.parts.push_back(renderer);
    }
  }
  if (!part.material.empty()) {
    auto swap = pieces.swaps.find(part.material);
    // Both the entry and its renderer must be there, because the renderer is dereferenced to fill
    // the parts list.
    if (swap != pieces.swaps.end() && swap->second.renderer) {
      auto& material = object.AddComponent<UpgradeMaterial>();
      material.parts = {*swap->second.renderer};
      material.mtlInstalled = swap->second.installed;
      material.mtlDefault = swap->second.original;
    }
  }
  if (part.part_colour) {
    if (Object* panel = pieces.Piece("FrontPanel")) {
      auto& colour = object.AddComponent<UpgradePartColor>();
      // Relies on BuildCarParts having already given the panel its Paint. The material the panel
      // wears at this moment is kept in old_mat.
      colour.partPaint = panel->GetComponent<Paint>();
      if (auto* renderer = panel->GetComponent<platform::MeshRenderer>()) colour.old_mat = renderer->sharedMaterial();
    }
  }
}

// Falls back to 1 when the handle is empty or its object has no light, so the xenon factor still
// yields a brightness above zero.
float StockIntensity(const platform::Handle<platform::Transform>& lamp) {
  const platform::Light* light = lamp ? lamp->object().GetComponent<platform::Light>() : nullptr;
  return light ? light->intensity : 1;
}

void AddGauges(Object& object, const PartRow& part, const PartLooks& pieces, DashBoard* dash) {
  if (part.tacho_top > 0) {
    // The top of the scale picks the dial: up to and including kTractorTachoTop it is the
    // tractor's, above that the pod. If the looks have no such gauge, the part gets no tacho
    // component.
    auto gauge = pieces.gauges.find(part.tacho_top <= kTractorTachoTop ? "TractorTacho" : "TachoPod");
    if (gauge != pieces.gauges.end()) {
      auto& tacho = object.AddComponent<UpgradeTacho>();
      tacho.tacho_needle = gauge->second.needle;
      tacho.tacho_needle_start_angle = gauge->second.zero_angle;
      tacho.RPMFactor = gauge->second.degrees_per_unit;
    }
  }
  if (part.boost_gauge) {
    auto gauge = pieces.gauges.find("BoostPod");
    if (gauge != pieces.gauges.end()) {
      auto& boost = object.AddComponent<UpgradeBoostGauge>();
      boost.boost_arrow = gauge->second.needle;
      boost.start_angle_boost_arrow = gauge->second.zero_angle;
      boost.boost_arrow_factor = gauge->second.degrees_per_unit;
    }
  }
  if (part.digital_dash && dash) {
    // The speed is read off the digits alone: the needle goes, the rest of the dash stays as it is.
    auto& switcher = object.AddComponent<SwitchDash>();
    switcher.db = *dash;
    switcher.new_RPMfactor = dash->RPMFactor;
    switcher.new_speedoFactor = dash->speedoMeterFactor;
    switcher.new_speedoAngle = dash->speedoMeterNeedleAngle;
    switcher.new_tachoAngle = dash->tachoMeterNeedleAngle;
    switcher.new_tacho_arrow = dash->tachoMeterNeedleOnBoard;
  }
}

// The exhaust's own voice at the tail: the mixer plays it with the throttle, at the part's volume.
void AddExhaust(Object& root, Object& part, const CarRow& car, float volume,
                const std::shared_ptr<const platform::AudioClip>& note) {
  auto& muffler = part.AddComponent<UpgradeMuffler>();
  muffler.sound_volume = volume;
  // The volume is already set, so a part without a note keeps its muffler data and merely lacks
  // the sound at the tail.
  if (!note) return;
  const CarDimensions& m = car.measures;
  // The sound hangs from the car's root because its offset is in the car's frame. With the front
  // axle at 1.3 m, an overhang of 0.7 and a length of 4, the tail lies at 1.3 + 0.7 - 4 = -2 m; on
  // a car 1.6 m wide the sound sits 0.64 m off the middle.
  Object& tail = root.world().CreateObject("ExhaustSound", &root.transform());
  tail.transform().SetLocalPosition(
      {0.4f * m.width, m.ground_clearance, m.front_axle_z() + m.front_overhang - m.length});
  auto& source = tail.AddComponent<platform::AudioSource>();
  source.clip = note;
  source.loop = true;
  source.spatialBlend = 1;
  source.minDistance = kExhaustHeardFullWithin;
  muffler.sound = tail;
}

void AddPart(Object& root, Object& upgradable, const PartRow& part, const CarRow& car, const CarLooks& looks,
             const PartLooks& pieces, const std::shared_ptr<const platform::AudioClip>& exhaust_note) {
  Object& object = root.world().CreateObject(part.part, &upgradable.transform());
  Describe(object.AddComponent<Upgrade>(), part);
  AddEngine(object, part, car);
  AddChassis(object, part, car);
  if (part.muffler_volume) AddExhaust(root, object, car, *part.muffler_volume, exhaust_note);
  if (part.xenon) {
    auto& xenon = object.AddComponent<UpgradeXenon>();
    xenon.XenonColor = {part.xenon->r, part.xenon->g, part.xenon->b, 1};
    const auto* controller = root.GetComponent<AxisCarController>();
    // Takes the lamp's intensity as it stands at build time: 2 becomes 3, and a car without a
    // controller gets 1.5.
    xenon.XenonBrightness = kXenonBrightness * (controller ? StockIntensity(controller->Spotlight) : 1);
  }
  AddGauges(object, part, pieces, looks.dashboard ? looks.dashboard->GetComponent<DashBoard>() : nullptr);
  AddVisible(object, part, pieces);
  AddMaterials(object, part, pieces);
  if (part.snorkel && pieces.snorkel_intake)
    object.AddComponent<UpgradeSnorkel>().SnorkelIntake = *pieces.snorkel_intake;
  // This effect is chosen by the part's name, not by a field of the row, so renaming the part in
  // the table would drop it.
  if (part.part == LEDController::kPartName) object.AddComponent<LEDController>().modes = LedPrograms();
}

}  // namespace

// Looks only at the curve's own points, not between them. The comparisons are strict, so a tie
// keeps the earlier point, and an empty curve gives zeros.
RatedFigures RateCurve(const std::vector<glm::vec2>& curve) {
  RatedFigures rated;
  for (const glm::vec2& point : curve) {
    // For example, 100 N·m at 5600 rpm is 5600 × 100 / 7021.324, about 79.8 hp, which the garage
    // shows as 80.
    const float hp = point.x * point.y / kRpmTorqueToHp;
    // The assignment replaces the whole struct, so the torque pair found so far is carried over by
    // hand.
    if (hp > rated.power) rated = {hp, point.x, rated.torque, rated.torque_rpm};
    if (point.y > rated.torque) {
      rated.torque = point.y;
      rated.torque_rpm = point.x;
    }
  }
  return rated;
}

void BuildCarParts(Object& root, Object& upgradable, const CarRow& row, const CarLooks& looks, const PartLooks& pieces,
                   const std::vector<const PartRow*>& parts,
                   const std::shared_ptr<const platform::AudioClip>& exhaust_note) {
  // Has to come before the parts are built: AddMaterials fetches this Paint for a part that
  // colours the panel and would find none otherwise.
  if (Object* panel = pieces.Piece("FrontPanel")) {
    // The panel takes the body's paint only while its part is fitted.
    auto& paint = panel->AddComponent<Paint>();
    paint.partType = PaintPartType::ptNone;
    paint.root = &root.transform();
  }
  auto& holder = upgradable.AddComponent<Upgradable>();
  upgradable.AddComponent<TuningEffects>();
  holder.car_name = row.name;
  // Rated from the stock curve, so a part's new_curve does not show in these figures.
  const RatedFigures rated = RateCurve(row.engine.torque_curve);
  // The garage shows the rated figures as they stand, so they are whole horsepower and newton-metres.
  holder.powa = std::round(rated.power);
  holder.powa_rpm = rated.power_rpm;
  holder.moment = std::round(rated.torque);
  holder.moment_rpm = rated.torque_rpm;
  // The list must hold no null pointers; the children are created in its order.
  for (const PartRow* part : parts) AddPart(root, upgradable, *part, row, looks, pieces, exhaust_note);
}

}  // namespace talvyn::content
