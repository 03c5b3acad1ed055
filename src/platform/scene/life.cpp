#include "platform/scene/life.h"

#include <vector>

namespace platform::lives {

namespace {

// One table for the process: handles stay safe even after the world they came from is gone.
struct Table {
  std::vector<std::uint32_t> generation{0};  // slot 0 is never handed out
  std::vector<std::uint32_t> free;
};

Table& table() {
  static Table instance;
  return instance;
}

}  // namespace

LifeId Begin() {
  Table& t = table();
  std::uint32_t slot;
  if (t.free.empty()) {
    slot = static_cast<std::uint32_t>(t.generation.size());
    t.generation.push_back(0);
  } else {
    slot = t.free.back();
    t.free.pop_back();
  }
  std::uint32_t& generation = t.generation[slot];
  if (++generation == 0) generation = 1;  // wrapped: skip the never-alive value
  return {slot, generation};
}

void End(LifeId id) {
  Table& t = table();
  if (!Alive(id)) return;
  ++t.generation[id.slot];  // odd/even does not matter: only equality is tested
  t.free.push_back(id.slot);
}

bool Alive(LifeId id) {
  const Table& t = table();
  return id.generation != 0 && id.slot < t.generation.size() && t.generation[id.slot] == id.generation;
}

}  // namespace platform::lives
