// The car on the garage's stand: spawning it from the stored name, stepping through the car list, the price
// offer and the purchase, the labels of its figures, the lights by the time of day and the snapshot of the car
// that a room receives.
#include <fmt/format.h>

#include <array>
#include <string>

#include "core/helpers/t4.h"
#include "garage/hub/garage.h"
#include "garage/paint/paint.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/stars/local_user_r.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

constexpr const char* kDefaultCar = "Uaz";
constexpr const char* kTillSound = "Effects/Sounds/kassa";
constexpr float kTillSoundSeconds = 2;  // s the till's sound object lives

void SetLabel(platform::Text* label, const std::string& text) {
  // Labels are scene links that may be unset, so a null one is skipped here and callers need no
  // test of their own.
  if (label) label->SetText(text);
}

// Plain decimal text of a figure: 1.6, 135, 5500.
std::string Figure(float value) { return fmt::format("{}", value); }

std::string EngineCaption(const Drivetrain& drivetrain) {
  // An electric car is answered first, before capacity and turbo pressure are read. Otherwise a
  // capacity of 1.6 with a turboPressureMax above 0 gives "Engine 1.6 l. turbo".
  if (drivetrain.electric) return T4::LangStr("Two electric motors", "Два электромотора");
  const bool turbo = drivetrain.turboPressureMax > 0;
  return T4::LangStr("Engine " + Figure(drivetrain.ActualCapacity) + " l. " + (turbo ? "turbo" : ""),
                     "Двигатель " + Figure(drivetrain.ActualCapacity) + " л." + (turbo ? "турбо" : ""));
}

// The drive label's text; none for a drive it does not name (it keeps its text).
const char* DriveText(Transmissions transmission) {
  switch (transmission) {
    case Transmissions::FWD:
      return T4::english() ? "DRIVE: Front-wheel" : "ПРИВОД: передний";
    case Transmissions::RWD:
      return T4::english() ? "DRIVE: Rear-wheele" : "ПРИВОД: задний";
    case Transmissions::AWD:
      return T4::english() ? "DRIVE: All-wheel" : "ПРИВОД: полный";
    case Transmissions::XWD:
      return nullptr;
  }
  // Reached only by a value outside the enumerators; like XWD, it names no drive.
  return nullptr;
}

float CarMass(const platform::Object& car) {
  // The car's description takes precedence over its physics body; a car with neither counts as 0
  // kg.
  if (auto* description = car.GetComponent<KorCarDescription>()) return description->mass;
  auto* body = car.GetComponent<platform::Rigidbody>();
  return body ? body->mass() : 0;
}

}  // namespace

// --- Spawning and choice ---

void garage::LoadPlayerCar() {
  platform::World& game = world();
  // Callers that change the car store its name first, because the choice is read from here; an
  // empty store gives the default car.
  CarName = game.settings().GetString("CarName", kDefaultCar);
  if (platform::Object* old = car.get()) {
    if (auto* controller = old->GetComponent<AxisCarController>()) controller->ShowRacer(false);
    game.DestroyImmediate(*old);
  }
  // Both handles are cleared before the new car is spawned, so if its template is missing the
  // garage is left with no car and not with handles to the destroyed one.
  car.reset();
  u.reset();
  platform::Object* stand = game.Find("CarPos");
  platform::Object* spawned =
      stand ? game.Instantiate(CarName, stand->transform().position(), stand->transform().rotation())
            : game.Instantiate(CarName);
  // On this path the label request, the camera's car name and the paint screen stay as they were,
  // since they are updated further down.
  if (!spawned) {
    platform::log::Error("garage: no car template \"{}\"", CarName);
    return;
  }
  car = spawned;
  if (auto* controller = spawned->GetComponent<AxisCarController>()) {
    controller->Init();
    controller->SetMeshes(true, false);
    controller->SetMeshes(false, true);
  }
  if (platform::Transform* holder = spawned->transform().Find("Upgradable")) {
    u = holder->object().GetComponent<Upgradable>();
  }
  // The labels are not filled here: the parts may still be loading, so the request is left for
  // Update.
  needShowCarParams = true;
  UpdateCarLightFromTime();
  if (cam) cam->SetCarname(CarName);
  if (tuning) tuning->UpdatePlayerCar();
}

void garage::SelectCar(int step) {
  const int count = static_cast<int>(T4::CarNames.size());
  // The stored index may be anything a damaged store holds: it is brought into the list before the step.
  SelCar = ((SelCar % count + step) % count + count) % count;
  world().settings().SetString("CarName", T4::CarNames[static_cast<std::size_t>(SelCar)]);
  world().settings().SetInt("SelCar", SelCar);
  LoadPlayerCar();
  // Follows LoadPlayerCar because the offer is worked out from CarName, which that call sets.
  CheckCarOffer();
  if (tuning) tuning->ShaderParameter("_Color");
}

// --- Ownership and purchase ---

bool garage::PlayerOwnCar() const { return world().settings().GetBool(CarName + saved_username, false); }

bool garage::CanBuyCar() const { return T4::IsCarSellable(CarName) && !PlayerOwnCar(); }

void garage::CheckCarOffer() {
  const bool offered = CanBuyCar();
  platform::SetActiveIfAny(carLabels.CarPrice, offered);
  // For a car that is owned or not for sale, hiding the price panel is enough; the button, the
  // notice and the price text keep their last state.
  if (!offered) return;
  const bool enough = T4::EnoughMoneyToBuy(LocalUserR::GetR(), CarName);
  // The buy button and the notice exclude each other: one of them is shown for each offer,
  // depending on the balance.
  platform::SetActiveIfAny(carLabels.btnBuyCar, enough);
  platform::SetActiveIfAny(carLabels.NotEnoughMoney, !enough);
  SetLabel(carLabels.CarPriceText, std::to_string(T4::CarPrice(CarName)));
}

void garage::BuyCar() {
  platform::World& game = world();
  // The price goes in as a negative change to the balance. Neither balance nor ownership is tested
  // here, so a caller should have established both, as CheckCarOffer does before it shows the buy
  // button.
  LocalUserR::UpdateR(-T4::CarPrice(CarName));
  if (platform::Camera* eye = platform::RenderScene::Of(game).mainCamera()) {
    // The sound hangs on the main camera at zero offset, so it moves with the view. A missing
    // camera or sound template skips the sound and leaves the purchase unaffected.
    if (platform::Object* till = game.Instantiate(kTillSound, &eye->transform())) {
      till->SetName("audio");
      till->transform().SetLocalPosition({0, 0, 0});
      if (auto* source = till->GetComponent<platform::AudioSource>()) {
        source->loop = false;
        source->Play();
      }
      // The delayed removal gives the sound time to play, and nothing keeps a handle to the
      // object.
      game.Destroy(*till, kTillSoundSeconds);
    }
  }
  platform::log::Info("{}{} is buy car record", CarName, saved_username);
  game.settings().SetBool(CarName + saved_username, true);
  // Comes after the price was taken off, so the labels show the new balance.
  stars.UpdateRespectLabels();
}

// --- Labels ---

void garage::ShowPlayerCarParams() {
  // Car, drivetrain and parts are each tested on their own: a car that lacks one still gets the
  // other figures, and the labels of the missing one keep their earlier text.
  platform::Object* standing = car.get();
  Upgradable* parts = u.get();
  auto* drivetrain = standing ? standing->GetComponent<Drivetrain>() : nullptr;
  if (drivetrain) SetLabel(carLabels.engine_caption, EngineCaption(*drivetrain));
  if (parts) {
    SetLabel(carLabels.engine_power,
             T4::LangStr(Figure(parts->powa) + " hp at " + Figure(parts->powa_rpm) + " rpm",
                         Figure(parts->powa) + " л.с. при " + Figure(parts->powa_rpm) + " об/мин"));
    SetLabel(carLabels.engine_torque,
             T4::LangStr(Figure(parts->moment) + " NM at" + Figure(parts->moment_rpm) + " rpm",
                         Figure(parts->moment) + " НМ при " + Figure(parts->moment_rpm) + " об/мин"));
    constexpr int kMeasuredPower = 2;  // hp: below it no run was made
    // A stored power of 0 or 1 reads as not measured, for torque as well; from 2 on, both stored
    // results are shown.
    if (parts->DynoMaxPower < kMeasuredPower) {
      const std::string never = T4::LangStr("Not measured", "Не измерялось");
      SetLabel(carLabels.engine_power_dyno, never);
      SetLabel(carLabels.engine_torque_dyno, never);
    } else {
      const std::string power = std::to_string(parts->DynoMaxPower), power_rpm = std::to_string(parts->DynoMaxPowerRPM);
      const std::string torque = std::to_string(parts->DynoMaxTorque),
                        torque_rpm = std::to_string(parts->DynoMaxTorqueRPM);
      SetLabel(carLabels.engine_power_dyno,
               T4::LangStr(power + "hp at " + power_rpm + " rpm", power + "л.с. при " + power_rpm + " об/мин"));
      SetLabel(carLabels.engine_torque_dyno,
               T4::LangStr(torque + "NM at" + torque_rpm + " rpm", torque + "НМ при " + torque_rpm + " об/мин"));
    }
  }
  if (standing) {
    const std::string mass = Figure(CarMass(*standing));
    SetLabel(carLabels.weight_label, T4::LangStr("WEIGHT: " + mass + " kg", "ВЕС: " + mass + " кг"));
  }
  if (drivetrain) {
    if (const char* drive = DriveText(drivetrain->transmission)) SetLabel(carLabels.drive_label, drive);
  }
  SetLabel(carLabels.car_title, CarName);
  UpdateSpecs();
  // Cleared last, which stops Update from filling the labels every frame; RefreshCarParams or the
  // next loaded car sets it again.
  needShowCarParams = false;
}

void garage::UpdateSpecs() {
  // Repeats the search when the car stands but its Upgradable was not found at spawning; the
  // result is kept in u for later use.
  if (!u && car) {
    if (platform::Transform* holder = car->transform().Find("Upgradable")) {
      u = holder->object().GetComponent<Upgradable>();
    }
  }
  if (Upgradable* parts = u.get()) SetLabel(carLabels.specs_label, parts->GetUpgradesList());
}

void garage::UpdateCarLightFromTime() {
  auto* sky = world().Find<Sky>("Sky");
  platform::Object* standing = car.get();
  auto* controller = standing ? standing->GetComponent<AxisCarController>() : nullptr;
  if (!controller) return;
  // A scene without a sky counts as day, so the lights go off.
  const bool night = sky && sky->isNight;
  controller->SetCarLight(night, night, false);
}

void garage::CheckLedInstalled() {
  platform::Object* standing = car.get();
  platform::Transform* led = standing ? standing->transform().Find("Upgradable/neon2") : nullptr;
  auto* part = led ? led->object().GetComponent<Upgrade>() : nullptr;
  // No car, no "neon2" part or a part that is not installed all come to false, which hides both
  // LED controls.
  const bool installed = part && part->installed;
  platform::SetActiveIfAny(carLabels.LedControllerBtn, installed);
  platform::SetActiveIfAny(carLabels.LedControllerMode, installed);
}

// --- Room snapshot ---

void garage::SaveCurrentCarParamsToString() {
  platform::Object* standing = car.get();
  // With no car on the stand, the snapshot fields keep what the last call wrote.
  if (!standing) return;
  platform::Transform* holder = standing->transform().Find("Upgradable");
  // The parts are looked up from the car itself, so the snapshot does not depend on u having been
  // found.
  Upgradable* parts = holder ? holder->object().GetComponent<Upgradable>() : nullptr;
  if (parts) {
    upgrades_string = T4::EncodeUpgrades(*parts);
    installed_wheels_string = parts->installed_wheel_name;
  }
  // The eight records, in the order of the snapshot's fields; a kind the car lacks sends an empty record.
  enum Slot : std::size_t { psBody, psRims, psWindows, psChrome, psShade, psShade2, psNeon, psRacer, kSlots };
  // Slot, this table and the fields list below share one order, which differs from the order in
  // which the members are declared. A new kind needs an entry at the same position in each, or a
  // record would land in another kind's field.
  constexpr std::array<PaintPartType, kSlots> kKinds = {
      PaintPartType::ptBody,  PaintPartType::ptRims,   PaintPartType::ptWindows, PaintPartType::ptChrome,
      PaintPartType::ptShade, PaintPartType::ptShade2, PaintPartType::ptNeon,    PaintPartType::ptRacer};
  // A part whose look no record carries (LookTravels) publishes an empty text, and the others keep the template's.
  std::array<std::string, kSlots> AllPaintsSettings;
  // Each slot starts as the JSON of a default PaintSetup, so a kind the car lacks still yields a
  // well-formed record, distinct from the empty text used below.
  AllPaintsSettings.fill(PaintSetup{}.ToJson());
  for (Paint* paint : standing->GetComponentsInChildren<Paint>(true)) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      // A paint whose kind is not in the table matches no slot and is left out of the snapshot.
      if (paint->partType != kKinds[slot]) continue;
      AllPaintsSettings[slot] = paint->LookTravels() ? paint->ToSetup().ToJson() : std::string();  // a later one wins
    }
  }
  const std::array<std::string*, kSlots> fields = {&paint_body_setup,   &paint_rims_setup,  &paint_windows_setup,
                                                   &paint_chrome_setup, &paint_shade_setup, &paint_shade2_setup,
                                                   &paint_neon_setup,   &paint_racer_setup};
  // The fields are written after all paints are read, so each gets its final record once and
  // nothing from the previous car remains.
  for (std::size_t slot = 0; slot < fields.size(); ++slot) *fields[slot] = AllPaintsSettings[slot];
}

}  // namespace talvyn
