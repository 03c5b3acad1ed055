#pragma once
// The table of message types that travel on the room wire: one writer and one reader per type, keyed by type
// and by the 16-bit id that the type's full name gives (message_id.h). The networking library fills it with its
// own messages; the game adds its room messages before any message is sent or received.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/net/message_id.h"
#include "platform/net/net_reader.h"
#include "platform/net/net_writer.h"

namespace platform {

class NetCodecs {
 public:
  template <class T>
  using Writer = void (*)(NetWriter&, const T&);
  template <class T>
  using Reader = T (*)(NetReader&);

  // Registers T under `full_name` ("LobbyUtils+SetRoomTime"). Two types with one id are a bug: asserted.
  template <class T>
  void Register(std::string_view full_name, Writer<T> write, Reader<T> read) {
    const std::uint16_t id = MessageId(full_name);
    AddEntry(typeid(T), id, std::string(full_name));
    writers_[typeid(T)] = [write](NetWriter& out, const void* message) { write(out, *static_cast<const T*>(message)); };
    readers_[typeid(T)] = [read](NetReader& in, void* into) { *static_cast<T*>(into) = read(in); };
  }

  template <class T>
  bool Has() const {
    return ids_.contains(typeid(T));
  }
  // The id of a registered type.
  template <class T>
  std::uint16_t IdOf() const {
    return IdOf(typeid(T));
  }
  std::uint16_t IdOf(std::type_index type) const;
  // The full name registered under `id`, or empty.
  std::string_view NameOf(std::uint16_t id) const;

  // The message envelope: the id, then the fields.
  template <class T>
  void WriteMessage(NetWriter& out, const T& message) const {
    out.WriteUShort(IdOf<T>());
    writers_.at(typeid(T))(out, &message);
  }
  // The fields of a T whose id has been read already.
  template <class T>
  T ReadFields(NetReader& in) const {
    T message{};
    readers_.at(typeid(T))(in, &message);
    return message;
  }

 private:
  void AddEntry(std::type_index type, std::uint16_t id, std::string name);

  std::map<std::type_index, std::uint16_t> ids_;
  std::map<std::uint16_t, std::string> names_;
  std::map<std::type_index, std::function<void(NetWriter&, const void*)>> writers_;
  std::map<std::type_index, std::function<void(NetReader&, void*)>> readers_;
};

}  // namespace platform
