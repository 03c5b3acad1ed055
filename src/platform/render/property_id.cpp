#include "platform/render/property_id.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

// Names only ever join the table, so ids stay valid for the whole run and across worlds.
struct NameTable {
  std::mutex mutex;
  std::deque<std::string> names;
  std::unordered_map<std::string_view, int> ids;
};

NameTable& Table() {
  static NameTable table;
  return table;
}

}  // namespace

int PropertyToId(std::string_view name) {
  NameTable& table = Table();
  std::lock_guard lock(table.mutex);
  if (auto it = table.ids.find(name); it != table.ids.end()) return it->second;
  const std::string& stored = table.names.emplace_back(name);
  int id = static_cast<int>(table.names.size()) - 1;
  table.ids.emplace(stored, id);
  return id;
}

const std::string& PropertyName(int id) {
  NameTable& table = Table();
  std::lock_guard lock(table.mutex);
  return table.names.at(static_cast<std::size_t>(id));
}

}  // namespace platform
