#pragma once
// The clans and their members. No page of the game makes them yet: the rows come from whoever runs the backend.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/store/database.h"

namespace backend {

struct Clan {
  std::int64_t id = 0;
  std::string name;
  std::string description;
  std::int64_t free_enter = 0;
  std::int64_t admin = 0;
  bool has_image = false;
};

class ClanStore {
 public:
  explicit ClanStore(Database& database) : database_(database) {}

  std::optional<Clan> Find(std::int64_t id);
  std::vector<std::int64_t> Ids(std::int64_t offset, std::int64_t count);
  // Members of one clan by user id, or of every clan (clan by clan) when `clan_id` is empty.
  std::vector<std::int64_t> MemberIds(std::optional<std::int64_t> clan_id, std::int64_t offset, std::int64_t count);
  std::optional<std::string> Picture(std::int64_t id);

 private:
  Database& database_;
};

}  // namespace backend
