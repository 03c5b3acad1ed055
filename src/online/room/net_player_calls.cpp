// The networked car's commands (client to room server) and client calls (room server to every client), with
// their wire ids. The game itself sends only the wheel poses; the other calls are part of the set a peer may
// use, and the server runs their bodies. Whatever changes a car may only come from its owner: every command
// that changes a car is owner only, and one that names another car than its own is refused.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "garage/effects/tuning_effects.h"
#include "garage/hub/garage.h"
#include "garage/led/led_controller.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_setup.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "online/room/net_physic.h"
#include "online/room/net_player.h"
#include "online/room/net_player_fields.h"
#include "online/room/users_list.h"
#include "online/web/room_player_objects.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

using net_fields::Poses;
using platform::NetCallKind;

// --- Arguments, in wire order ---

struct WheelsArgs {
  int id = 0;
  Poses wheelsArray;
  // Ties the members by reference, so one list serves both directions: Write walks it to send and
  // Read assigns through it. Its order is the wire order, so swapping two names changes the format
  // for both ends.
  auto fields() { return std::tie(id, wheelsArray); }
};
// ServeIgnored makes no use of these values, but Invoke still reads the whole record, so it has to
// match what CmdSendImpulse writes.
struct ImpulseArgs {
  std::uint32_t hitObj = 0;  // the hit car's net id
  int id = 0;
  glm::vec3 point{0}, velocity{0};
  int mass = 0;
  auto fields() { return std::tie(hitObj, id, point, velocity, mass); }
};
struct ForceArgs {
  std::uint32_t hitObj = 0;
  int id = 0;
  glm::vec3 point{0}, force{0};
  auto fields() { return std::tie(hitObj, id, point, force); }
};
// One record for both legs of the question: the command brings it to the server, and
// ServeNeedPaintSettings passes it on unchanged as a client call.
struct PaintAsk {
  int ToClientId = 0, aboutClientId = 0, partType = 0;
  auto fields() { return std::tie(ToClientId, aboutClientId, partType); }
};
// The question's three numbers travel back with the answer, so that each client can tell whether
// it asked, whose car is meant and which kind of part the JSON in settings belongs to.
struct PaintAnswer {
  int ToClientId = 0, aboutClientId = 0, partType = 0;
  std::string settings;
  auto fields() { return std::tie(ToClientId, aboutClientId, partType, settings); }
};
struct LedArgs {
  int lcm = 0, id = 0;
  auto fields() { return std::tie(lcm, id); }
};
struct UpgradesArgs {
  std::string ua;
  int id = 0;
  auto fields() { return std::tie(ua, id); }
};
struct SettingsArgs {
  int version = 0;
  float et = 0, front_sh = 0, rear_sh = 0;
  int id = 0;
  auto fields() { return std::tie(version, et, front_sh, rear_sh, id); }
  // Tested on the server before the relay and again on the client before the placement reaches the
  // car, since a NaN or an infinity would spoil the wheels' position.
  bool finite() const { return net_fields::Finite(et) && net_fields::Finite(front_sh) && net_fields::Finite(rear_sh); }
};
struct WheelSetArgs {
  std::string uws;
  bool useSpacers = false;
  int id = 0;
  auto fields() { return std::tie(uws, useSpacers, id); }
};

// Takes the record by value because fields() is not const, while the callers hold const records.
// The comma fold writes from left to right: PaintAsk{7, 3, 2} becomes three WriteInt calls with 7,
// 3 and 2, with no names or separators added here.
template <class Args>
platform::NetWriter Write(Args args) {
  platform::NetWriter out;
  std::apply([&](auto&... field) { (net_fields::Put(out, field), ...); }, args.fields());
  return out;
}

// The reverse of Write: starts from a default record and overwrites each member through the tied
// references. Inside the lambda decltype(field) is a reference type, so it is stripped before Take
// compares it with the plain types it knows.
template <class Args>
Args Read(platform::NetReader& in) {
  Args args;
  // Braces: the fields are read in their order.
  std::apply([&](auto&... field) { ((field = net_fields::Take<std::remove_cvref_t<decltype(field)>>(in)), ...); },
             args.fields());
  return args;
}

// A car's poses, as far as they can be shown: a sane count of finite poses.
bool Showable(const Poses& poses) {
  // The order of the tests matters: the array must be present before it is dereferenced, and an
  // overlong one is turned down by its count without looking at its poses. An empty array passes,
  // because all_of holds for no elements.
  return poses && poses->size() <= NetPlayer::kMaxPoses &&
         std::all_of(poses->begin(), poses->end(), [](auto& p) { return net_fields::Finite(p); });
}

std::optional<PaintPartType> PartTypeFrom(int number) {
  // Runs before the cast, so no number outside the range becomes an enum value. Both 0 and ptRacer
  // itself pass, while -1 and ptRacer + 1 give nullopt. A kind added after ptRacer is refused
  // until this bound moves.
  if (number < 0 || number > static_cast<int>(PaintPartType::ptRacer)) return std::nullopt;
  return static_cast<PaintPartType>(number);
}

// --- Bodies: commands on the server ---

void ServeSetWheelsPos(NetPlayer& car, const WheelsArgs& a) {
  if (!Showable(a.wheelsArray)) return platform::log::Warning("{}: wheel poses refused", car.object().name());
  car.SendClientCall(NetPlayer::kRpcSetWheelsPos, Write(a));
}

// A template, so that the call table can name one instance for each kind of argument record.
void ServeIgnored(NetPlayer&, const auto&) {
  // Hits between networked cars are read and have no effect on the car.
}

void ServeNeedPaintSettings(NetPlayer& car, const PaintAsk& a) {
  platform::log::Info("CmdNeedPaintSettings");
  // The question goes out to every client on this car's object, and RpcGetPaintSettings lets only
  // the owner's copy reply.
  car.SendClientCall(NetPlayer::kRpcGetPaintSettings, Write(a));
}

void ServeSendPaintSettings(NetPlayer& car, const PaintAnswer& a) {
  platform::log::Info("ServerSendPaintSettings");
  // The owner answers for his own car only.
  if (a.aboutClientId != car.id)
    return platform::log::Warning("{}: paint for another car refused", car.object().name());
  // Every client receives the answer; ClientGetPaintSettings drops it wherever the account is not
  // ToClientId.
  car.SendClientCall(NetPlayer::kClientGetPaintSettings, Write(a));
}

void ServeLedMode(NetPlayer& car, const LedArgs& a) {
  // The mode number is passed on as it came. Its range depends on the car's LED part, so the
  // receiving copy checks it.
  car.SendClientCall(NetPlayer::kRpcInstallLEDControllerModeRemotely, Write(a));
}

void ServeInstallUpgrades(NetPlayer& car, const UpgradesArgs& a) {
  if (car.isLocalPlayer()) return;  // a host's own car has its parts already
  platform::log::Trace("{}.CmdInstallUpgradesRemotely {}", car.object().name(), a.ua);
  // An id that is not this car's leaves the holder null, just like a car without the child, and
  // both skip the decoding below. The parts go onto the server's copy; no client call follows from
  // here.
  platform::Transform* holder = a.id == car.id ? car.transform().Find("Upgradable") : nullptr;
  if (auto* parts = holder ? holder->object().GetComponent<Upgradable>() : nullptr) T4::DecodeUpgradable(a.ua, *parts);
}

void ServeInstallSettings(NetPlayer& car, const SettingsArgs& a) {
  if (!a.finite()) return;
  car.SendClientCall(NetPlayer::kRpcInstallSettingsRemotely, Write(a));
}

void ServeInstallWheels(NetPlayer& car, const WheelSetArgs& a) {
  // The set's name is not looked up here: each client checks it against its own wheel templates in
  // RpcInstallWheelsRemotely.
  car.SendClientCall(NetPlayer::kRpcInstallWheelsRemotely, Write(a));
}

// --- Bodies: client calls on every client ---

void RunSetWheelsPos(NetPlayer& car, const WheelsArgs& a) {
  // The test has to come first, because the call dereferences the array, which may be absent.
  if (Showable(a.wheelsArray)) car.RpcSetWheelsPos(a.id, *a.wheelsArray);
}
void RunGetPaintSettings(NetPlayer& car, const PaintAsk& a) {
  car.RpcGetPaintSettings(a.ToClientId, a.aboutClientId, a.partType);
}
void RunClientGetPaintSettings(NetPlayer& car, const PaintAnswer& a) {
  car.ClientGetPaintSettings(a.ToClientId, a.aboutClientId, a.partType, a.settings);
}
void RunLedMode(NetPlayer& car, const LedArgs& a) { car.RpcInstallLEDControllerModeRemotely(a.lcm, a.id); }
void RunInstallSettings(NetPlayer& car, const SettingsArgs& a) {
  if (a.finite()) car.RpcInstallSettingsRemotely(a.version, a.et, a.front_sh, a.rear_sh, a.id);
}
void RunInstallWheels(NetPlayer& car, const WheelSetArgs& a) {
  car.RpcInstallWheelsRemotely(a.uws, a.useSpacers, a.id);
}

// A call's name as a template argument, for the misplaced-call error.
template <std::size_t N>
struct CallName {
  // A string literal cannot be a template argument itself, but a class with a public array can. N
  // counts the closing zero, so "CmdSendForce" gives 13, and text can be used as an ordinary C
  // string.
  char text[N];
  constexpr CallName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

// Reads the arguments, then runs the body where the call may run: a command on the server, a client call on a
// client; anywhere else the call is logged as misplaced and does nothing.
template <CallName Name, NetCallKind Kind, class Args, auto Body>
void Invoke(platform::NetBehaviour& self, platform::NetReader& in, platform::NetConnection*) {
  // The cast is unchecked: it holds because these functions are listed only in the table that
  // NetPlayer::calls returns.
  auto& car = static_cast<NetPlayer&>(self);
  // Reading comes before the placement test, so even a misplaced call has its arguments taken out
  // of the reader.
  const Args args = Read<Args>(in);
  // On a host, which is server and client at once, both kinds of call pass.
  const bool placed = Kind == NetCallKind::kCommand ? car.isServer() : car.isClient();
  if (!placed) return platform::NetBehaviour::LogMisplacedCall(Kind, Name.text);
  Body(car, args);
}

// Each combination of name, record and body makes an Invoke of its own, so the table needs only a
// plain function pointer. Name.text may be kept as a pointer, since a class-type template argument
// lives as long as the program.
template <CallName Name, class Args, auto Body>
constexpr platform::NetCall Command(std::uint16_t id, bool ownerOnly) {
  return {id, NetCallKind::kCommand, ownerOnly, Name.text, &Invoke<Name, NetCallKind::kCommand, Args, Body>};
}
template <CallName Name, class Args, auto Body>
constexpr platform::NetCall ClientCall(std::uint16_t id) {
  // The owner flag stays false because a client call comes from the server and not from an owning
  // client.
  return {id, NetCallKind::kClientCall, false, Name.text, &Invoke<Name, NetCallKind::kClientCall, Args, Body>};
}

// Every command that changes a car is owner only, the wheel set and the paint answer included. Asking for a
// car's paint changes nothing and stays open to everyone.
constexpr platform::NetCall kCalls[] = {
    Command<"CmdSetWheelsPos", WheelsArgs, ServeSetWheelsPos>(NetPlayer::kCmdSetWheelsPos, true),
    ClientCall<"RpcSetWheelsPos", WheelsArgs, RunSetWheelsPos>(NetPlayer::kRpcSetWheelsPos),
    Command<"CmdSendImpulse", ImpulseArgs, ServeIgnored<ImpulseArgs>>(NetPlayer::kCmdSendImpulse, true),
    Command<"CmdSendForce", ForceArgs, ServeIgnored<ForceArgs>>(NetPlayer::kCmdSendForce, true),
    Command<"CmdNeedPaintSettings", PaintAsk, ServeNeedPaintSettings>(NetPlayer::kCmdNeedPaintSettings, false),
    ClientCall<"RpcGetPaintSettings", PaintAsk, RunGetPaintSettings>(NetPlayer::kRpcGetPaintSettings),
    Command<"ServerSendPaintSettings", PaintAnswer, ServeSendPaintSettings>(NetPlayer::kServerSendPaintSettings, true),
    ClientCall<"ClientGetPaintSettings", PaintAnswer, RunClientGetPaintSettings>(NetPlayer::kClientGetPaintSettings),
    Command<"CmdInstallLEDControllerModeRemotely", LedArgs, ServeLedMode>(
        NetPlayer::kCmdInstallLEDControllerModeRemotely, true),
    ClientCall<"RpcInstallLEDControllerModeRemotely", LedArgs, RunLedMode>(
        NetPlayer::kRpcInstallLEDControllerModeRemotely),
    Command<"CmdInstallUpgradesRemotely", UpgradesArgs, ServeInstallUpgrades>(NetPlayer::kCmdInstallUpgradesRemotely,
                                                                              true),
    Command<"CmdInstallSettingsRemotely", SettingsArgs, ServeInstallSettings>(NetPlayer::kCmdInstallSettingsRemotely,
                                                                              true),
    ClientCall<"RpcInstallSettingsRemotely", SettingsArgs, RunInstallSettings>(NetPlayer::kRpcInstallSettingsRemotely),
    Command<"CmdInstallWheelsRemotely", WheelSetArgs, ServeInstallWheels>(NetPlayer::kCmdInstallWheelsRemotely, true),
    ClientCall<"RpcInstallWheelsRemotely", WheelSetArgs, RunInstallWheels>(NetPlayer::kRpcInstallWheelsRemotely),
};

}  // namespace

// The span points at a constant with static lifetime, so it stays valid and all cars share it.
std::span<const platform::NetCall> NetPlayer::calls() const { return kCalls; }

// --- Sending ---

void NetPlayer::CmdSetWheelsPos(int car_id, std::span<const NetPos> wheelsArray) {
  // The record owns its poses, so the caller's span is copied and need not outlive the call.
  SendCommand(kCmdSetWheelsPos, Write(WheelsArgs{car_id, std::vector<NetPos>(wheelsArray.begin(), wheelsArray.end())}));
}
void NetPlayer::CmdSendImpulse(std::uint32_t hitObj, int car_id, glm::vec3 point, glm::vec3 velocity, int mass) {
  // The braces fill the record by position. point and velocity have the same type, so swapping
  // them would still compile and send each in the other's place.
  SendCommand(kCmdSendImpulse, Write(ImpulseArgs{hitObj, car_id, point, velocity, mass}));
}
void NetPlayer::CmdSendForce(std::uint32_t hitObj, int car_id, glm::vec3 point, glm::vec3 force) {
  SendCommand(kCmdSendForce, Write(ForceArgs{hitObj, car_id, point, force}));
}
// Must be called on the copy of the car that is asked about: the reply comes only if that object's
// id equals aboutClientId.
void NetPlayer::CmdNeedPaintSettings(int ToClientId, int aboutClientId, int partType) {
  SendCommand(kCmdNeedPaintSettings, Write(PaintAsk{ToClientId, aboutClientId, partType}));
}
void NetPlayer::ServerSendPaintSettings(int ToClientId, int aboutClientId, int partType, const std::string& settings) {
  SendCommand(kServerSendPaintSettings, Write(PaintAnswer{ToClientId, aboutClientId, partType, settings}));
}
void NetPlayer::CmdInstallLEDControllerModeRemotely(int lcm, int car_id) {
  SendCommand(kCmdInstallLEDControllerModeRemotely, Write(LedArgs{lcm, car_id}));
}
void NetPlayer::CmdInstallUpgradesRemotely(const std::string& ua, int car_id) {
  SendCommand(kCmdInstallUpgradesRemotely, Write(UpgradesArgs{ua, car_id}));
}
void NetPlayer::CmdInstallSettingsRemotely(int version, float new_et, float new_front_sh, float new_rear_sh,
                                           int car_id) {
  SendCommand(kCmdInstallSettingsRemotely, Write(SettingsArgs{version, new_et, new_front_sh, new_rear_sh, car_id}));
}
void NetPlayer::CmdInstallWheelsRemotely(const std::string& uws, bool spacers, int car_id) {
  SendCommand(kCmdInstallWheelsRemotely, Write(WheelSetArgs{uws, spacers, car_id}));
}

// --- Client-call bodies ---

void NetPlayer::RpcGetPaintSettings(int ToClientId, int aboutClientId, int partType) {
  // The call arrives at every copy of the car, and only the owner's copy goes on, as it holds the
  // paint he chose.
  if (!isLocalPlayer() || id != aboutClientId) return;
  for (Paint* paint : object().GetComponentsInChildren<Paint>()) {
    if (static_cast<int>(paint->partType) != partType) continue;
    // Every Paint of the kind sends an answer of its own; a car without one sends nothing.
    ServerSendPaintSettings(ToClientId, aboutClientId, partType, paint->ToSetup().ToJson());
  }
}

void NetPlayer::ClientGetPaintSettings(int ToClientId, int aboutClientId, int partType, const std::string& settings) {
  // The first test picks the client that asked, the second the car the answer is about.
  if (AccountId() != ToClientId || aboutClientId != id) return;
  const std::optional<PaintPartType> kind = PartTypeFrom(partType);
  if (!kind) return;
  for (const std::string_view object_kind : {room_objects::kCar, room_objects::kRacer}) {
    // The car and its racer are separate objects found by name, and either may be absent. Text
    // that does not parse leaves the paint as it was.
    if (platform::Object* under = world().Find(room_objects::Name(object_kind, aboutClientId))) {
      ApplyPaint(*kind, settings, *under);
    }
  }
}

void NetPlayer::RpcInstallLEDControllerModeRemotely(int lcm, int car_id) {
  if (isLocalPlayer() || car_id != id) return;
  platform::Object* part = LedPart();
  auto* led = part ? part->GetComponent<LEDController>() : nullptr;
  // With four modes, 0 to 3 are accepted, while -1 and 4 leave the program unchanged.
  if (led && lcm >= 0 && lcm < static_cast<int>(led->modes.size())) led->UpdateModeRemotely(lcm);
}

void NetPlayer::RpcInstallSettingsRemotely(int version, float new_et, float new_front_sh, float new_rear_sh,
                                           int car_id) {
  // The version is the lowest that may apply the values: a message with 12 is ignored by a game at
  // 11 and taken by one at 12 or later. The owner's own copy skips it.
  if (isLocalPlayer() || T4C::Version() < version || car_id != id) return;
  Upgradable* parts = Parts();
  auto* fitting = parts ? parts->GetComponent<TuningEffects>() : nullptr;
  if (fitting) fitting->ApplySettings(*parts, new_et, new_front_sh, new_rear_sh);
}

void NetPlayer::RpcInstallWheelsRemotely(const std::string& uws, bool spacers, int car_id) {
  platform::log::Trace("{}.RpcInstallWheelsRemotely {}", object().name(), uws);
  if (isLocalPlayer()) return;
  // An empty or one-character name stands for the car's default set.
  const std::string set = uws.size() > 1 ? uws : DefaultWheels();
  platform::log::Trace("{} fits {}", object().name(), set);
  // KnownWheelSet also accepts names of at most one character, so an empty default, as on a car
  // without a KorCarDescription, still reaches InstallWheels.
  if (car_id != id || !KnownWheelSet(set)) return;
  Upgradable* parts = Parts();
  auto* fitting = parts ? parts->GetComponent<TuningEffects>() : nullptr;
  if (fitting) fitting->InstallWheels(*parts, set, spacers, true);
}

void NetPlayer::TargetApplyForce(int idTarget, glm::vec3 point, glm::vec3 force) {
  auto* list = world().Find<UsersList>(UsersList::kObjectName);
  // The list is asked only whether the target is present; the force acts on this object's own
  // NetPhysic.
  if (!list || !list->GetUserObject(idTarget)) return;
  // AddForce takes the force first and the point second, the reverse of this method's parameters,
  // and the compiler cannot tell the two vectors apart.
  if (auto* physic = GetComponent<NetPhysic>()) physic->AddForce(force, point);
}

}  // namespace talvyn
