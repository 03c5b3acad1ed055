/*
 * Turns room messages into bytes and back from a single table of field lists. Each table line
 * specialises Wire with a message's name and a tuple of references to its fields; WriteFields and
 * ReadFields walk that same tuple, so the two directions cannot disagree on order. Put and Take
 * choose the encoding from each field's C++ type. RegisterLobbyCodecs hands the resulting pairs to
 * the codec registry, along with the hand-written ones for poses and pose arrays.
 */
#include "online/room/lobby_codecs.h"

#include <string>
#include <string_view>
#include <tuple>

namespace talvyn {

namespace {

using platform::NetReader;
using platform::NetWriter;

// --- One field of each wire type ---
void Put(NetWriter& out, std::int32_t value) { out.WriteInt(value); }
void Put(NetWriter& out, std::uint8_t value) { out.WriteByte(value); }
void Put(NetWriter& out, bool value) { out.WriteBool(value); }
void Put(NetWriter& out, float value) { out.WriteFloat(value); }
void Put(NetWriter& out, double value) { out.WriteDouble(value); }
void Put(NetWriter& out, glm::vec3 value) { out.WriteVector3(value); }
void Put(NetWriter& out, const std::string& value) { out.WriteString(value); }

// Each Take mirrors the Put of the same type, and the two must change together. The value is a
// non-const reference, so a field of a type with no overload here, such as a 16-bit integer, fails
// to compile instead of being converted.
void Take(NetReader& in, std::int32_t& value) { value = in.ReadInt(); }
void Take(NetReader& in, std::uint8_t& value) { value = in.ReadByte(); }
void Take(NetReader& in, bool& value) { value = in.ReadBool(); }
void Take(NetReader& in, float& value) { value = in.ReadFloat(); }
void Take(NetReader& in, double& value) { value = in.ReadDouble(); }
void Take(NetReader& in, glm::vec3& value) { value = in.ReadVector3(); }
void Take(NetReader& in, std::string& value) { value = in.ReadString(); }

// --- Each message's name and fields, in declaration order: the one place the wire order is written down ---
template <class T>
struct Wire;

// The name is built from the struct's own identifier, so renaming a message struct also changes
// its name on the wire. Fields takes `auto&` so that one list serves both ways: a const message
// yields const references to write from, a mutable one yields references to read into.
#define TALVYN_LOBBY_WIRE(Type, ...)                              \
  template <>                                                     \
  struct Wire<LobbyUtils::Type> {                                 \
    static constexpr std::string_view name = "LobbyUtils+" #Type; \
    static auto Fields(auto& m) { return std::tie(__VA_ARGS__); } \
  };

// A field added to a struct but left out of its line here still compiles, yet it never travels and
// arrives with its default value.
TALVYN_LOBBY_WIRE(CreatePlayer, m.id, m.pos, m.prefab_name, m.upgrades, m.nick, m.wheels_name, m.led_controlller_mode,
                  m.paint_body_setup, m.paint_chrome_setup, m.paint_rims_setup, m.paint_windows_setup,
                  m.paint_shade_setup, m.paint_shade2_setup, m.paint_neon_setup, m.paint_ao_setup, m.paint_racer_setup)
TALVYN_LOBBY_WIRE(DoorGetStatusToServer, m.doorId, m.playerId)
TALVYN_LOBBY_WIRE(LockGetStatusToServer, m.lockId, m.playerId)
TALVYN_LOBBY_WIRE(LockActionToServer, m.lockId, m.actionPos, m.playerId)
TALVYN_LOBBY_WIRE(PlayerNeedAllBonusPos, m.idTarget)
TALVYN_LOBBY_WIRE(PlayerGetBonusToServer, m.bonusNumber, m.newBonusPos)
TALVYN_LOBBY_WIRE(PlayerGetChickenToServer, m.chickenId)
TALVYN_LOBBY_WIRE(TalvynMessageToServer, m.messsageKind, m.ClientId, m.value)
TALVYN_LOBBY_WIRE(SetRoomTime, m.roomTime)
TALVYN_LOBBY_WIRE(PlayerGetBonusToClients, m.bonusNumber, m.newBonusPos)
TALVYN_LOBBY_WIRE(AllBonusPos, m.pos1, m.pos2, m.pos3)
TALVYN_LOBBY_WIRE(PlayerHitChicken, m.pos)
TALVYN_LOBBY_WIRE(ChickenPosToClient, m.id, m.x, m.y, m.z, m.a)
TALVYN_LOBBY_WIRE(BallPosToClient, m.x, m.y, m.z)
TALVYN_LOBBY_WIRE(DoorGetStatusToClient, m.doorId, m.playerId, m.isOpened)
TALVYN_LOBBY_WIRE(LockGetStatusToClient, m.lockId, m.actionPos, m.playerId)
TALVYN_LOBBY_WIRE(LockActionToClient, m.lockId, m.actionPos, m.excludePlayerId)
TALVYN_LOBBY_WIRE(PlayerLeaveRoom, m.playerId)
TALVYN_LOBBY_WIRE(ServerStopping, m.messageEN, m.messageRU)
TALVYN_LOBBY_WIRE(TalvynMessageToClient, m.messsageKind, m.ClientId, m.value)
TALVYN_LOBBY_WIRE(HitForce, m.idTarget, m.point, m.force)
TALVYN_LOBBY_WIRE(HitImpulse, m.idTarget, m.point, m.velocity, m.mass)
TALVYN_LOBBY_WIRE(NetImpulse, m.impulse)
TALVYN_LOBBY_WIRE(NetForce, m.force)

#undef TALVYN_LOBBY_WIRE

template <class T>
void WriteFields(NetWriter& out, const T& message) {
  // The comma fold runs strictly left to right, so ChickenPosToClient goes out as id, x, y, z, a.
  std::apply([&out](const auto&... field) { (Put(out, field), ...); }, Wire<T>::Fields(message));
}

template <class T>
T ReadFields(NetReader& in) {
  // Value-initialised, so a field that the table omits keeps the default its struct gives it.
  T message{};
  std::apply([&in](auto&... field) { (Take(in, field), ...); }, Wire<T>::Fields(message));
  return message;
}

// Wire has no general definition, so a type listed without a table line does not compile. The
// reverse is silent: a table line whose type is missing from the list is simply not registered.
template <class... T>
void RegisterAll(platform::NetCodecs& codecs) {
  (codecs.Register<T>(Wire<T>::name, &WriteFields<T>, &ReadFields<T>), ...);
}

}  // namespace

void WriteNetPos(NetWriter& out, const NetPos& pose) {
  out.WriteVector3(pose.position);
  out.WriteQuaternion(pose.rotation);
}

// Reads position before rotation, the order WriteNetPos uses. A field added to the pair must also
// be counted in kNetPosBytes.
NetPos ReadNetPos(NetReader& in) {
  NetPos pose;
  pose.position = in.ReadVector3();
  pose.rotation = in.ReadQuaternion();
  return pose;
}

void WriteNetPosArray(NetWriter& out, const NetPosArray& poses) {
  // An absent array gets the null marker, while a present but empty one goes out as a count of
  // zero, so the reader can tell them apart.
  if (!poses) {
    out.WriteNullArray();
    return;
  }
  out.WriteArray<NetPos>(*poses, [](NetWriter& to, const NetPos& pose) { WriteNetPos(to, pose); });
}

NetPosArray ReadNetPosArray(NetReader& in) { return in.ReadArray<NetPos>(kNetPosBytes, &ReadNetPos); }

void RegisterLobbyCodecs(platform::NetCodecs& codecs) {
  using L = LobbyUtils;
  // PlayerGetBonusToServer and PlayerGetBonusToClients carry the same two integers; only the
  // registered name distinguishes them.
  RegisterAll<L::CreatePlayer, L::DoorGetStatusToServer, L::LockGetStatusToServer, L::LockActionToServer,
              L::PlayerNeedAllBonusPos, L::PlayerGetBonusToServer, L::PlayerGetChickenToServer,
              L::TalvynMessageToServer, L::SetRoomTime, L::PlayerGetBonusToClients, L::AllBonusPos, L::PlayerHitChicken,
              L::ChickenPosToClient, L::BallPosToClient, L::DoorGetStatusToClient, L::LockGetStatusToClient,
              L::LockActionToClient, L::PlayerLeaveRoom, L::ServerStopping, L::TalvynMessageToClient, L::HitForce,
              L::HitImpulse, L::NetImpulse, L::NetForce>(codecs);
  // These two types live outside LobbyUtils, so their names are spelled out here without its
  // prefix.
  codecs.Register<NetPos>("NetPos", &WriteNetPos, &ReadNetPos);
  codecs.Register<NetPosArray>("NetPos[]", &WriteNetPosArray, &ReadNetPosArray);
}

}  // namespace talvyn
