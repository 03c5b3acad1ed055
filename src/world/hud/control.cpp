/*
 * Wakes the touch HUD, binds it to the level's car and decides which elements are live.
 * LoadElementsForGame runs the whole sequence: it activates the HUD if needed, which reads the
 * stored settings, then binds the car, marks the elements of the driving mode and has those of the
 * active scheme load themselves. The handles bound here are shared with the element actions and
 * the commands. Every frame the on-foot fields are handed to the driver.
 */
#include "world/hud/control.h"

#include "core/ads/kor_ads.h"
#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/hand_gestures.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/onfoot/racer_controller.h"
#include "vehicle/parts/steering_wheel.h"
#include "world/hud/control_event_handler.h"
#include "world/hud/hud_links.h"

namespace talvyn {

namespace {

constexpr const char* kLevelObject = "GameControl";

}  // namespace

float Control::LevelSeconds() const { return static_cast<float>(world().time().timeSinceLevelLoad); }
float Control::GameSeconds() const { return static_cast<float>(world().time().time); }

// The handle holds a plain Component, so each use casts it back; the result is null while no level
// is bound.
HudLevel* Control::Level() const { return gc ? dynamic_cast<HudLevel*>(gc.get()) : nullptr; }

// --- Activation ---

void Control::Activate(bool isActive) {
  if (!isActive) {
    Deactivate();
    return;
  }
  // A second call while awake changes nothing; the settings are read again only after Deactivate.
  if (awake) return;
  active = 1;
  if (T4::IsOnline()) {
    platform::log::Info("Activate.IsOnline");
    online = true;
    UpdateElementsLoadTime();
  }
  ea = world().Find<KorAds>(KorAds::kObjectName);
  // Has to precede the loading of elements, which take their opacity and their scheme from these
  // values.
  ReadStoredSettings();
  lastChatEnterTime = GameSeconds();
  awake = true;
  platform::log::Info("Control.ActiveSchemeIndex={}", ActiveSchemeIndex);
}

void Control::ReadStoredSettings() {
  const platform::SettingsStore& store = world().settings();
  opacity = store.GetFloat("opacity", 0.3f);
  scene = world().sceneName();
  ActiveSchemeIndex = StoredSchemeIndex(store);
  // A number from an older game or a damaged store names no scheme: take the default one.
  if (ActiveSchemeIndex < 0 || ActiveSchemeIndex >= static_cast<int>(shemes.size())) {
    ActiveSchemeIndex = kDefaultScheme;
  }
  hide_evacuator_message = store.GetInt("hide_evacuator_message", 0);
  LoadSteering();
}

void Control::LoadSteering() { steering = world().settings().GetFloat("steering", 0.33f); }

// Hides by moving the elements off the screen. Their active flags stay, and the next
// LoadElementsForGame reads the settings again and places those of the active scheme.
void Control::Deactivate() {
  awake = false;
  for (platform::Transform* child : transform().children()) {
    if (child->object().name() == kChatText) continue;
    if (auto* element = child->object().GetComponent<ControlEventHandler>()) element->HideElement();
  }
}

// --- Binding ---

void Control::BindCar() {
  platform::World& w = world();
  platform::Object* level = w.Find(kLevelObject);
  gc = level ? dynamic_cast<platform::Component*>(level->GetComponent<HudLevel>()) : nullptr;
  // Each handle is overwritten even when a link is missing, so no part of an earlier car stays
  // bound.
  platform::Object* car = Level() ? Level()->PlayerCar() : nullptr;
  ax = car ? car->GetComponent<AxisCarController>() : nullptr;
  dt = car ? car->GetComponent<Drivetrain>() : nullptr;
  cam = w.Find<CarCamera>("Cam");
}

void Control::LoadElementsForGame() {
  if (!awake) Activate(true);
  // Comes before any LoadElement: steering elements write their mode into ax, and the ignition key
  // looks at dt.
  BindCar();
  CarDynamics* dynamics = ax ? ax->GetComponent<CarDynamics>() : nullptr;
  sw = dynamics ? dynamics->steeringWheel.get() : nullptr;
  // Zero, for a car without a wheel, makes Steer do nothing instead of dividing by it.
  max_rule_angle = sw ? sw->maxSteeringAngle : 0;
  ShowElementsFor(ceTypeToControl::cttCar);
  if (const ControlScheme* active_scheme = ActiveScheme()) {
    const std::vector<ControlEventHandler*> elements = Elements();
    for (const ControlElement& entry : active_scheme->element) {
      for (ControlEventHandler* element : elements) {
        // The gate's handle is skipped because the gate loads it in its own set-up.
        if (element->eType != entry.type || element->eType == ceType::ceGearBoxHandle) continue;
        // LoadElement raises the flag for a listed kind, so it starts from off here and the
        // element's own set-up settles the result.
        element->SetActive(false, 0);
        element->LoadElement();
      }
    }
  }
  if (ax) ax->Init();
  useHands = HandGesturesOn(world().settings());
  ha = GestureHands(useHands, ax.get());
}

// --- Modes ---

std::vector<ControlEventHandler*> Control::Elements() const {
  std::vector<ControlEventHandler*> elements;
  for (platform::Transform* child : transform().children()) {
    if (child->object().name() == kChatText) continue;
    if (auto* element = child->object().GetComponent<ControlEventHandler>()) elements.push_back(element);
  }
  // The handle hangs below a child, out of reach of the loop above.
  if (platform::Transform* handle = transform().Find(kGateHandle)) {
    if (auto* element = handle->object().GetComponent<ControlEventHandler>()) elements.push_back(element);
  }
  return elements;
}

const ControlScheme* Control::ActiveScheme() const {
  // SetActiveSchemeIndex takes its number unchecked, and the default may lie beyond a short list,
  // so every lookup tests the range.
  if (ActiveSchemeIndex < 0 || ActiveSchemeIndex >= static_cast<int>(shemes.size())) return nullptr;
  return &shemes[static_cast<std::size_t>(ActiveSchemeIndex)];
}

bool Control::FilterElementWithActiveScheme(ceType kind) const {
  const ControlScheme* active_scheme = ActiveScheme();
  if (!active_scheme) return false;
  for (const ControlElement& entry : active_scheme->element) {
    if (entry.type == kind) return true;
  }
  return false;
}

void Control::ShowElementFor(platform::Transform& element, ceTypeToControl shown) {
  auto* handler = element.object().GetComponent<ControlEventHandler>();
  if (!handler) return;
  // On the first pass the element has not been loaded yet, and SetActive needs the HUD to fall
  // back on its opacity.
  if (!handler->c) handler->c = this;
  const bool belongs =
      T4C::ControlElementIsFor(handler->eType, shown) == shown && FilterElementWithActiveScheme(handler->eType);
  handler->SetActive(belongs, 0);
}

void Control::ShowElementsFor(ceTypeToControl shown) {
  for (ControlEventHandler* element : Elements()) ShowElementFor(element->transform(), shown);
  mode = shown;
  const bool on_foot = shown == ceTypeToControl::cttMan;
  // Any other mode leaves both objects as they were.
  if (shown == ceTypeToControl::cttCar || on_foot) {
    if (carIn) carIn->object().SetActive(on_foot);
    if (carOut) carOut->object().SetActive(!on_foot);
  }
}

void Control::UpdateElementsLoadTime() {
  const float now = GameSeconds();
  for (ControlEventHandler* element : Elements()) element->load_time = now;
}

void Control::SetAllCEActiveToFalse() {
  // The bare flag is enough: a cleared element ignores pointer events, and its next Update paints
  // its picture transparent.
  for (ControlEventHandler* element : Elements()) element->active = false;
}

void Control::SetActiveSchemeIndex(int index) {
  // Changes the number only; the elements keep their layout until they are loaded again.
  StoreSchemeIndex(world().settings(), index);
  ActiveSchemeIndex = index;
}

// --- Every frame ---

void Control::Update() { FeedDriverOnFoot(); }

void Control::FeedDriverOnFoot() {
  if (!ax || !ax->tr_racer) return;
  // Movement stops at once when the finger lifts, while the look below eases out.
  foot.dx = ManMoveTouched ? -moveX : 0;
  foot.dy = ManMoveTouched ? -moveY : 0;
  if (ManRotateTouched) {
    foot.ly = -rotateY;
  } else {
    // Each frame takes off its share of a second: at 0.02 s a look of 1 becomes 0.98. The clamp
    // keeps a frame longer than a second from swinging past zero.
    foot.ly += (0 - foot.ly) * std::clamp(world().time().deltaTime, 0.0f, 1.0f);
  }
  if (auto* racer = dynamic_cast<RacerController*>(ax->racer.get())) {
    racer->dx = foot.dx;
    racer->dy = foot.dy;
    racer->set_ly(foot.ly);
  }
}

}  // namespace talvyn
