#include "world/traffic/kor_traffic_car.h"

#include "platform/render/bounds.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/sky/sky.h"
#include "world/traffic/kor_road.h"
#include "world/traffic/traffic_distance.h"
#include "world/traffic/traffic_player.h"

namespace talvyn {
namespace {

constexpr float kMinMargin = 10, kMaxMargin = 20;  // m, the range of the safety margin
constexpr float kKmhPerMs = 3.6f;
// Acceleration per unit of power per mass in the speed bands 0-10, 10-20, 20-30, 30-40 and 40-50 m/s.
constexpr std::array<float, 5> kBandAcceleration{40, 17, 10, 4, 2};
constexpr float kHalfTurnFactor = 3.14f;  // times half the wheel's height: half its circumference
constexpr float kHazardBlink = 0.4f;      // s between two switches of the hazard lights

// The ground-snap period by the distance to the player car: rare far away, every step close by.
struct SnapBand {
  float beyond;  // m
  int skip;      // steps between two snaps
};
constexpr std::array<SnapBand, 6> kSnapBands{{{600, 1000}, {400, 500}, {200, 100}, {100, 50}, {60, 10}, {30, 4}}};

int SnapSkip(float distance) {
  for (const SnapBand& band : kSnapBands) {
    if (distance > band.beyond) return band.skip;
  }
  return 0;
}

platform::MeshRenderer* FirstWheelRenderer(platform::Transform& wheel) {
  if (auto* own = wheel.object().GetComponent<platform::MeshRenderer>()) return own;
  if (wheel.childCount() == 0) return nullptr;
  return wheel.child(0).object().GetComponent<platform::MeshRenderer>();
}

}  // namespace

void KorTrafficCar::Awake() {
  wheel_shown = true;
  col = GetComponent<platform::Collider>();
  if (!col) col = object().GetComponentInChildren<platform::Collider>(true);
  borzota = world().random().Range(kMinMargin, kMaxMargin);
  TerrainLayerMask = platform::LayerBit(KorRoad::kRoadLayer) | platform::LayerBit(KorRoad::kTerrainLayer);
  MeasureWheel();
  gc = FindLevelControl(world());
  PlayerTransform = PlayerCarOf(gc);
  PickColour();
  for (std::size_t band = 0; band < accelValues.size(); ++band) {
    accelValues[band] = mass > 0 ? power / mass * kBandAcceleration[band] : 0;
  }
}

void KorTrafficCar::MeasureWheel() {
  if (wheels.empty() || !wheels[0]) return;
  if (platform::MeshRenderer* renderer = FirstWheelRenderer(*wheels[0])) {
    wheel_circle_length = kHalfTurnFactor * renderer->bounds().extents.y;
  }
}

// With coloured traffic on, the car paints its body in one of its colours, on a copy of its own.
void KorTrafficCar::PickColour() {
  if (world().settings().GetInt("colortraffic", 0) != 1 || !body || colors.empty()) return;
  platform::Color colour = colors[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(colors.size())))];
  body_current = std::make_shared<platform::Material>(*body);
  body_current->SetColor(colour);
  for (const auto& part : parts) {
    if (part) part->SetSharedMaterial(body_current);
  }
  colortraffic = true;
}

void KorTrafficCar::Start() {
  sky = world().Find<Sky>("Sky");
  tr = &transform();
  min_speed_ms = min_speed_kmh / kKmhPerMs;
  max_speed_ms = max_speed_kmh / kKmhPerMs;
  favorite_speed_ms = world().random().Range(min_speed_ms, max_speed_ms);
  speed_ms = 0;
  NearestCarDistance = kNoCar;
}

void KorTrafficCar::Init() {
  nav = StartNav;
  nextNav = StartNav + navDirection;
  navPosition = transform().position();
  if (!road || nextNav < 0 || nextNav >= road->NavCount()) {
    DestroyCar();
    return;
  }
  valid = true;
}

void KorTrafficCar::Update() {
  if (!valid) return;
  if (PlayerTransform) {
    pcar_distance = GroundDistance(PlayerTransform->position());
    if (road && pcar_distance > road->MaxDistance) {
      DestroyCar();
      return;
    }
  }
  max_move_skip = SnapSkip(pcar_distance);
  float dt = world().time().deltaTime;
  glm::vec3 step = transform().forward() * speed_ms * dt;
  if (hasAccel) step += accel * dt;
  transform().SetPosition(transform().position() + step);
  if (emergency) BlinkHazards();
}

void KorTrafficCar::BlinkHazards() {
  auto now = static_cast<float>(world().time().time);
  if (now - emergency_switch_time <= kHazardBlink) return;
  emergency_flicker = !emergency_flicker;
  for (const auto* side : {&left_lights, &right_lights}) {
    for (const auto& light : *side) {
      if (light) light->object().SetActive(emergency_flicker);
    }
  }
  emergency_switch_time = now;
}

void KorTrafficCar::DestroyCar() {
  if (counted_out_) return;
  counted_out_ = true;
  valid = false;
  body_current.reset();
  if (road) road->vehicles -= 1;
  world().Destroy(object());
}

// A car that goes with its scene is counted out all the same, should its road outlive it.
void KorTrafficCar::OnDestroy() {
  if (counted_out_) return;
  counted_out_ = true;
  valid = false;
  if (road) road->vehicles -= 1;
}

}  // namespace talvyn
