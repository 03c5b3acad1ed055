/*
 * Turns single values into wire fields and back, and tests numbers before they are used. Put picks
 * the writer call by overload and Take picks the matching reader call by its template argument, so
 * both must cover the same types. No type tag is written here, so the reading side has to ask for
 * the types in the order they were written.
 */
#pragma once
// The networked car's values on the wire, one overload per type: its synced variables and the arguments of its
// commands and client calls. Arguments are small records read and written field by field in their order.

#include <glm/glm.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "online/room/lobby_codecs.h"
#include "online/room/lobby_utils.h"
#include "platform/net/net_reader.h"
#include "platform/net/net_writer.h"

namespace talvyn::net_fields {

using Poses = NetPosArray;

inline void Put(platform::NetWriter& out, int value) { out.WriteInt(value); }
inline void Put(platform::NetWriter& out, std::uint32_t value) { out.WriteUInt(value); }
inline void Put(platform::NetWriter& out, bool value) { out.WriteBool(value); }
inline void Put(platform::NetWriter& out, float value) { out.WriteFloat(value); }
inline void Put(platform::NetWriter& out, std::uint8_t value) { out.WriteByte(value); }
// Pass a std::string and not a literal: a character pointer converts to bool more readily, and the
// bool overload would win.
inline void Put(platform::NetWriter& out, const std::string& value) { out.WriteString(value); }
inline void Put(platform::NetWriter& out, glm::vec3 value) { out.WriteVector3(value); }
inline void Put(platform::NetWriter& out, const Poses& poses) { WriteNetPosArray(out, poses); }

// The type must be named by the caller, because nothing in the arguments reveals it.
template <class T>
T Take(platform::NetReader& in) {
  if constexpr (std::is_same_v<T, int>) {
    return in.ReadInt();
  } else if constexpr (std::is_same_v<T, std::uint32_t>) {
    return in.ReadUInt();
  } else if constexpr (std::is_same_v<T, bool>) {
    return in.ReadBool();
  } else if constexpr (std::is_same_v<T, float>) {
    return in.ReadFloat();
  } else if constexpr (std::is_same_v<T, std::uint8_t>) {
    return in.ReadByte();
  } else if constexpr (std::is_same_v<T, std::string>) {
    return in.ReadString();
  } else if constexpr (std::is_same_v<T, glm::vec3>) {
    return in.ReadVector3();
  } else {
    // A type without a branch stops the build here instead of being read as poses.
    static_assert(std::is_same_v<T, Poses>);
    return ReadNetPosArray(in);
  }
}

inline bool Finite(float value) { return std::isfinite(value); }
inline bool Finite(glm::vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
// One NaN or infinity among the seven numbers is enough to refuse the pose.
inline bool Finite(const NetPos& pose) {
  const glm::quat& q = pose.rotation;
  return Finite(pose.position) && Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
}

}  // namespace talvyn::net_fields
