/*
 * Fills two lookups together, type to id and id to name, so sending and logging agree on each
 * message.
 */
#include "platform/net/net_codecs.h"

#include <cassert>

namespace platform {

void NetCodecs::AddEntry(std::type_index type, std::uint16_t id, std::string name) {
  const auto taken = names_.find(id);
  assert((taken == names_.end() || taken->second == name) && "two message types share one id");
  (void)taken;
  ids_[type] = id;
  names_[id] = std::move(name);
}

// Throws std::out_of_range for a type that was never registered.
std::uint16_t NetCodecs::IdOf(std::type_index type) const { return ids_.at(type); }

std::string_view NetCodecs::NameOf(std::uint16_t id) const {
  const auto found = names_.find(id);
  return found == names_.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace platform
