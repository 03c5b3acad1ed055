// The networked car's synced state: the eighteen variables in slot order, their properties, the full and the
// changes-only state, the change hooks that make a copy look like its owner's car, binding the own car to the
// level and the engine's start, which takes the network's components off a car driven offline.

#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/helpers/t4.h"
#include "garage/effects/tuning_effects.h"
#include "garage/hub/garage.h"
#include "garage/led/led_controller.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_setup.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "online/room/avatar3d.h"
#include "online/room/car_name_plate.h"
#include "online/room/net_physic.h"
#include "online/room/net_player.h"
#include "online/room/net_player_fields.h"
#include "online/room/race_bonus_pickup.h"
#include "online/room/talvyn_network_manager.h"
#include "online/room/user_avatar.h"
#include "online/web/room_player_objects.h"
#include "platform/log/log.h"
#include "platform/net/net_body_sync.h"
#include "platform/net/net_identity.h"
#include "platform/net/net_manager.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/wheel/wheel.h"
#include "world/hud/control.h"
#include "world/hud/hud_links.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

constexpr std::string_view kPartsChild = "Upgradable";
constexpr std::string_view kGameControl = "GameControl";
constexpr std::string_view kWheelSetFolder = "Wheels/";
constexpr std::string_view kFlatPlates = "ava2D";  // the option: plates drawn on the screen, not over the car

template <class T>
using HookArg = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;

using net_fields::Put;
using net_fields::Take;

// A wheel placement that is not a number would throw the wheels off the car: such a value is not taken.
template <class T>
bool Acceptable(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return net_fields::Finite(value);
  } else {
    return true;
  }
}

}  // namespace

template <class T>
struct NetPlayer::Slot {
  T NetPlayer::*field;
  void (NetPlayer::*hook)(HookArg<T>, HookArg<T>);  // null: the variable has no hook
};

struct NetPlayer::Slots {
  static constexpr std::tuple table{
      Slot<int>{&NetPlayer::id, &NetPlayer::SetId},
      Slot<std::string>{&NetPlayer::nick, &NetPlayer::SetNick},
      Slot<bool>{&NetPlayer::useSpacers, &NetPlayer::SetUseSpacers},
      Slot<std::string>{&NetPlayer::wheels_name, &NetPlayer::SetWheelsName},
      Slot<std::string>{&NetPlayer::ustring, &NetPlayer::SetUpgrades},
      Slot<int>{&NetPlayer::led_controller_mode, &NetPlayer::SetLedControllerMode},
      Slot<std::string>{&NetPlayer::paint_rims_setup, &NetPlayer::SetRimsPaints},
      Slot<std::string>{&NetPlayer::paint_body_setup, &NetPlayer::SetBodyPaints},
      Slot<std::string>{&NetPlayer::paint_chrome_setup, &NetPlayer::SetChromePaints},
      Slot<std::string>{&NetPlayer::paint_windows_setup, &NetPlayer::SetWindowsPaints},
      Slot<std::string>{&NetPlayer::paint_shade1_setup, &NetPlayer::SetShade1Paints},
      Slot<std::string>{&NetPlayer::paint_shade2_setup, &NetPlayer::SetShade2Paints},
      Slot<std::string>{&NetPlayer::paint_neon_setup, &NetPlayer::SetNeonPaints},
      Slot<std::string>{&NetPlayer::paint_racer_setup, &NetPlayer::SetRacerPaints},
      Slot<float>{&NetPlayer::et, &NetPlayer::SetEt},
      Slot<float>{&NetPlayer::front_sh, &NetPlayer::SetFrontSh},
      Slot<float>{&NetPlayer::rear_sh, &NetPlayer::SetRearSh},
      Slot<std::uint8_t>{&NetPlayer::byte_state, nullptr},
  };
  static_assert(std::tuple_size_v<decltype(table)> == kSyncedCount);

  // Calls visit(bit, slot) for every slot, in slot order.
  template <class Visit>
  static void ForEach(Visit&& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) { (visit(std::uint64_t{1} << I, std::get<I>(table)), ...); }
    (std::make_index_sequence<kSyncedCount>());
  }
};

// --- Synced properties ---

template <std::size_t I, class T>
void NetPlayer::SetSynced(T value) {
  const auto& slot = std::get<I>(Slots::table);
  T& field = this->*slot.field;
  if (field == value) return;
  const T old = std::exchange(field, std::move(value));
  SetSyncVarDirtyBit(std::uint64_t{1} << I);
  // A host's own copy reads no update of itself, so its hooks run here; a pure client's owner runs none.
  if (IsHost()) RunHook(std::uint64_t{1} << I, slot, old);
}

template <class T>
void NetPlayer::RunHook(std::uint64_t bit, const Slot<T>& slot, const T& oldValue) {
  if (!slot.hook || (hooks_running_ & bit) != 0) return;
  hooks_running_ |= bit;
  (this->*slot.hook)(oldValue, this->*slot.field);
  hooks_running_ &= ~bit;
}

void NetPlayer::Networkid(int value) { SetSynced<0>(value); }
void NetPlayer::Networknick(std::string value) { SetSynced<1>(std::move(value)); }
void NetPlayer::NetworkuseSpacers(bool value) { SetSynced<2>(value); }
void NetPlayer::Networkwheels_name(std::string value) { SetSynced<3>(std::move(value)); }
void NetPlayer::Networkustring(std::string value) { SetSynced<4>(std::move(value)); }
void NetPlayer::Networkled_controller_mode(int value) { SetSynced<5>(value); }
void NetPlayer::Networkpaint_rims_setup(std::string value) { SetSynced<6>(std::move(value)); }
void NetPlayer::Networkpaint_body_setup(std::string value) { SetSynced<7>(std::move(value)); }
void NetPlayer::Networkpaint_chrome_setup(std::string value) { SetSynced<8>(std::move(value)); }
void NetPlayer::Networkpaint_windows_setup(std::string value) { SetSynced<9>(std::move(value)); }
void NetPlayer::Networkpaint_shade1_setup(std::string value) { SetSynced<10>(std::move(value)); }
void NetPlayer::Networkpaint_shade2_setup(std::string value) { SetSynced<11>(std::move(value)); }
void NetPlayer::Networkpaint_neon_setup(std::string value) { SetSynced<12>(std::move(value)); }
void NetPlayer::Networkpaint_racer_setup(std::string value) { SetSynced<13>(std::move(value)); }
void NetPlayer::Networket(float value) { SetSynced<14>(value); }
void NetPlayer::Networkfront_sh(float value) { SetSynced<15>(value); }
void NetPlayer::Networkrear_sh(float value) { SetSynced<16>(value); }
void NetPlayer::Networkbyte_state(std::uint8_t value) { SetSynced<17>(value); }

void NetPlayer::SetPlacement(float new_et, float new_front_sh, float new_rear_sh) {
  Networket(new_et);
  Networkfront_sh(new_front_sh);
  Networkrear_sh(new_rear_sh);
}

void NetPlayer::SetPaintSyncedString(std::string_view field, std::string value) {
  using Setter = void (NetPlayer::*)(std::string);
  static constexpr std::pair<std::string_view, Setter> kPaintFields[] = {
      {"paint_rims_setup", &NetPlayer::Networkpaint_rims_setup},
      {"paint_body_setup", &NetPlayer::Networkpaint_body_setup},
      {"paint_chrome_setup", &NetPlayer::Networkpaint_chrome_setup},
      {"paint_windows_setup", &NetPlayer::Networkpaint_windows_setup},
      {"paint_shade1_setup", &NetPlayer::Networkpaint_shade1_setup},
      {"paint_shade2_setup", &NetPlayer::Networkpaint_shade2_setup},
      {"paint_neon_setup", &NetPlayer::Networkpaint_neon_setup},
      {"paint_racer_setup", &NetPlayer::Networkpaint_racer_setup},
  };
  for (const auto& [name, setter] : kPaintFields) {
    if (name == field) return (this->*setter)(std::move(value));
  }
  platform::log::Error("The networked car has no paint field {}", field);
}

void NetPlayer::TakePlayerCreation(const LobbyUtils::CreatePlayer& message) {
  Networkid(message.id);
  Networknick(message.nick);
  Networkwheels_name(message.wheels_name);
  Networkustring(message.upgrades);
  Networkled_controller_mode(message.led_controlller_mode);
  Networkpaint_rims_setup(message.paint_rims_setup);
  Networkpaint_body_setup(message.paint_body_setup);
  Networkpaint_chrome_setup(message.paint_chrome_setup);
  Networkpaint_windows_setup(message.paint_windows_setup);
  Networkpaint_shade1_setup(message.paint_shade_setup);
  Networkpaint_shade2_setup(message.paint_shade2_setup);
  Networkpaint_neon_setup(message.paint_neon_setup);
  Networkpaint_racer_setup(message.paint_racer_setup);
}

// --- The state on the wire ---

void NetPlayer::OnSerialize(platform::NetWriter& writer, bool initial_state) {
  const std::uint64_t mask = initial_state ? ~std::uint64_t{0} : syncVarDirtyBits();
  if (!initial_state) WriteDirtyMask(writer);
  Slots::ForEach([&](std::uint64_t bit, const auto& slot) {
    if ((mask & bit) != 0) Put(writer, this->*slot.field);
  });
}

void NetPlayer::OnDeserialize(platform::NetReader& reader, bool initial_state) {
  const std::uint64_t mask = initial_state ? ~std::uint64_t{0} : ReadDirtyMask(reader);
  // The room server names the car and its owner when it spawns it; an owner may not rename himself later.
  const std::uint64_t serverOwned = isServer() && !initial_state ? (kIdBit | kNickBit) : 0;
  Slots::ForEach([&](std::uint64_t bit, const auto& slot) {
    if ((mask & bit) == 0) return;
    using T = std::remove_cvref_t<decltype(this->*slot.field)>;
    T value = Take<T>(reader);
    if ((serverOwned & bit) != 0 || !Acceptable(value)) return;
    T& field = this->*slot.field;
    if (field == value) return;
    const T old = std::exchange(field, std::move(value));
    RunHook(bit, slot, old);
  });
}

// --- Change hooks ---

void NetPlayer::SetId(int, int newValue) {
  object().SetName(room_objects::Name(room_objects::kCar, newValue));
  FindScene();
  if (roomClient) roomClient->AddUserToList(newValue, object());
  InitAvatar();
  if (isLocalPlayer() && roomClient && roomClient->codecs().Has<LobbyUtils::PlayerNeedAllBonusPos>()) {
    roomClient->SendToServer(LobbyUtils::PlayerNeedAllBonusPos{newValue});
  }
}

void NetPlayer::SetNick(const std::string&, const std::string&) {
  // The name plates read the nick when they refresh.
}

void NetPlayer::SetUseSpacers(bool, bool newValue) {
  Upgradable* parts = Parts();
  if (!parts) return;
  parts->useSpacers = newValue ? 1 : 0;
  // A wheel set not known yet, or one this game does not have, is the car's own.
  const std::string set = KnownWheelSet(wheels_name) ? wheels_name : std::string();
  if (auto* fitting = parts->GetComponent<TuningEffects>()) fitting->InstallWheels(*parts, set, newValue, true);
}

void NetPlayer::SetWheelsName(const std::string&, const std::string& newValue) {
  platform::log::Trace("{}<color=#008800>SetWheelsName for {}</color>", object().name(), id);
  Upgradable* parts = Parts();
  if (!parts) return;
  if (parts->installed_wheel_name.size() <= 1) parts->installed_wheel_name.clear();
  const std::string set = newValue.size() > 1 ? newValue : DefaultWheels();
  if (!KnownWheelSet(set)) return;
  if (auto* fitting = parts->GetComponent<TuningEffects>()) {
    fitting->InstallWheels(*parts, set, useSpacers, !isLocalPlayer());
  }
}

void NetPlayer::SetUpgrades(const std::string&, const std::string& newValue) {
  platform::log::Trace("{}.SetUpgrades", object().name());
  if (!_g) {
    platform::log::Trace("_garage was null!");
    _g = world().Find<garage>(garage::kObjectName);
  }
  if (IsOwnCarById()) return;
  Upgradable* parts = Parts();
  platform::log::Trace("{} installs {}", object().name(), newValue);
  // Only installs: a part that a later text leaves out stays on the copy.
  if (parts) T4::DecodeUpgrades(newValue, *parts);
}

void NetPlayer::SetLedControllerMode(int, int newValue) {
  platform::Object* part = LedPart();
  auto* led = part ? part->GetComponent<LEDController>() : nullptr;
  // A program the car does not have is no change.
  if (led && newValue >= 0 && newValue < static_cast<int>(led->modes.size())) led->mode = newValue;
}

void NetPlayer::SetRimsPaints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptRims, text);
}
void NetPlayer::SetBodyPaints(const std::string&, const std::string& text) {
  platform::log::Trace("{}<color=orange>.SetBodyPaints, setup:</color>{}", object().name(), text);
  ApplyPaintKind(PaintPartType::ptBody, text);
}
void NetPlayer::SetChromePaints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptChrome, text);
}
void NetPlayer::SetWindowsPaints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptWindows, text);
}
void NetPlayer::SetShade1Paints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptShade, text);
}
void NetPlayer::SetShade2Paints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptShade2, text);
}
void NetPlayer::SetNeonPaints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptNeon, text);
}
void NetPlayer::SetRacerPaints(const std::string&, const std::string& text) {
  ApplyPaintKind(PaintPartType::ptRacer, text);
  if (ac && ac->tr_racer && !text.empty()) ApplyPaint(PaintPartType::ptRacer, text, ac->tr_racer->object());
}

void NetPlayer::SetEt(float, float) { ApplyPlacement(); }
void NetPlayer::SetFrontSh(float, float) { ApplyPlacement(); }
void NetPlayer::SetRearSh(float, float) { ApplyPlacement(); }

// --- Helpers of the hooks ---

Upgradable* NetPlayer::Parts() const {
  platform::Transform* holder = transform().Find(kPartsChild);
  return holder ? holder->object().GetComponent<Upgradable>() : nullptr;
}

platform::Object* NetPlayer::LedPart() const {
  platform::Transform* holder = transform().Find(kPartsChild);
  platform::Transform* led = holder ? holder->Find(LEDController::kPartName) : nullptr;
  return led ? &led->object() : nullptr;
}

bool NetPlayer::KnownWheelSet(const std::string& name) const {
  // A name of at most one character stands for the car's own set.
  return name.size() <= 1 || world().resources().FindTemplate(std::string(kWheelSetFolder) + name) != nullptr;
}

std::string NetPlayer::DefaultWheels() const {
  const auto* description = GetComponent<KorCarDescription>();
  return description ? description->default_wheels : std::string();
}

int NetPlayer::ApplyPaint(PaintPartType kind, const std::string& text, platform::Object& under) const {
  const std::optional<PaintSetup> setup = PaintSetup::FromJson(text);
  if (!setup) return 0;  // a record that does not parse leaves the paint as it is
  int applied = 0;
  for (Paint* paint : under.GetComponentsInChildren<Paint>()) {
    if (paint->partType != kind) continue;
    if (kind == PaintPartType::ptBody) {
      platform::log::Trace("{}<color=red>.SetBodyPaints, from setup</color>", paint->object().name());
      paint->CheckNetShadow();
    }
    paint->FromSetup(*setup);
    ++applied;
  }
  return applied;
}

int NetPlayer::PaintDriverSuit(platform::Object& driver) const {
  if (paint_racer_setup.empty()) return 0;  // the owner never published his suit
  return ApplyPaint(PaintPartType::ptRacer, paint_racer_setup, driver);
}

void NetPlayer::ApplyPaintKind(PaintPartType kind, const std::string& text) {
  // An empty record: the owner never published this kind, and the template's paint stays.
  if (!text.empty()) ApplyPaint(kind, text, object());
}

void NetPlayer::ApplyPlacement() {
  Upgradable* parts = Parts();
  auto* fitting = parts ? parts->GetComponent<TuningEffects>() : nullptr;
  if (fitting) fitting->ApplySettings(*parts, et, front_sh, rear_sh);
}

int NetPlayer::AccountId() const {
  const auto* account = world().Find<HudAccount>(garage::kObjectName);
  return account ? account->AccountId() : 0;
}

bool NetPlayer::IsOwnCarById() const {
  const auto* account = world().Find<HudAccount>(garage::kObjectName);
  return account && account->AccountId() == id;
}

bool NetPlayer::IsHost() const {
  const platform::NetManager* net = manager();
  return net && net->mode() == platform::NetworkManagerMode::kHost;
}

// --- Name plates ---

void NetPlayer::InitAvatar() {
  if (!_g) _g = world().Find<garage>(garage::kObjectName);
  netshadow = !IsOwnCarById();
  if (!netshadow) return;  // the own car carries no plate
  object().SetName(room_objects::Name(room_objects::kCar, id));
  if (isServer() && !isClient()) return;  // a room server without a player of its own shows no plates
  const bool flat = T4::GetOption(kFlatPlates, 0);
  avatar = world().Instantiate(flat ? UserAvatar::kTemplate : Avatar3D::kTemplate);
  if (auto* plate = avatar ? avatar->GetComponent<CarNamePlate>() : nullptr) plate->InitAvatar(id);
}

void NetPlayer::SetAvatarTextWithPlace(const std::string& place) {
  if (auto* plate = avatar ? avatar->GetComponent<CarNamePlate>() : nullptr) plate->SetTextWithPlace(place);
}

// --- Life on the network ---

void NetPlayer::Awake() {
  ac = GetComponent<AxisCarController>();
  // Every copy wakes as another player's, so that the wheels and the drivetrain wake without simulating;
  // binding clears it on the own car.
  if (T4::IsOnline() && ac) ac->netshadow = true;
  last_position_ = transform().position();
}

void NetPlayer::FindScene() {
  if (!_g) _g = world().Find<garage>(garage::kObjectName);
  if (!roomClient) roomClient = world().Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName);
  if (!dt) dt = GetComponent<Drivetrain>();
}

void NetPlayer::RunSpawnHooks() {
  Slots::ForEach([&](std::uint64_t bit, const auto& slot) {
    using T = std::remove_cvref_t<decltype(this->*slot.field)>;
    if (this->*slot.field != T{}) RunHook(bit, slot, T{});
  });
}

void NetPlayer::OnStartClient() {
  if (isServer()) RunSpawnHooks();
  FindScene();
  if (IsOwnCarById()) BindOwnCar();
  // The room connection turns gravity off while it loads the room; every car that arrives turns it on.
  T4::TurnGravity(true);
}

void NetPlayer::BindOwnCar() {
  auto* level = world().Find<GameControl>(kGameControl);
  if (level) level->car = object();
  netshadow = false;
  if (ac) ac->netshadow = false;
  for (Wheel* wheel : object().GetComponentsInChildren<Wheel>(true)) wheel->netshadow = false;
  if (dt) dt->netshadow = false;
  if (auto* sound = GetComponent<SoundController>()) sound->netshadow = false;
  if (_g) _g->ActivateControl(true);  // the HUD
  if (level) level->PrepareParams();
}

void NetPlayer::OnStartLocalPlayer() {
  InitWheels();
  netshadow = false;
  FindScene();
  if (roomClient) roomClient->carNetPhysic = GetComponent<NetPhysic>();
  online_game = true;
}

void NetPlayer::OnStartServer() {
  // A room server of its own only passes the cars on: none of them is driven or shown there.
  if (isClient()) return;
  netshadow = true;
  if (ac) ac->netshadow = true;
  for (Wheel* wheel : object().GetComponentsInChildren<Wheel>(true)) wheel->netshadow = true;
}

void NetPlayer::Start() {
  if (!ac) ac = GetComponent<AxisCarController>();
  // A car the library spawned is in a room even where the online flag is not set (the room program's own).
  const bool spawned = isServer() || isClient();
  if (!T4::IsOnline() && !spawned) return RemoveOffline();
  FindScene();
  ax = GetComponent<Axles>();
  online_game = !isServer() || isClient();
}

void NetPlayer::OnTriggerEnter(platform::Collider& other) {
  if (!isLocalPlayer()) return;
  platform::Object& touched = other.object();
  if (!touched.CompareTag(RaceBonusPickup::kTag)) return;
  auto* bonus = touched.GetComponent<RaceBonusPickup>();
  if (bonus && !bonus->completed()) bonus->TakeBonus();
}

void NetPlayer::RemoveOffline() {
  platform::World& w = world();
  if (auto* identity = GetComponent<platform::NetIdentity>()) w.Destroy(*identity);
  if (auto* body = GetComponent<platform::NetBodySync>()) w.Destroy(*body);
  w.Destroy(*this);
}

}  // namespace talvyn
