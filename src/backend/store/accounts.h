#pragma once
// The accounts: name, the hash of the password digest, the numbers the game shows, and the picture. The leader
// board orders them by respect, higher first, and by id among equals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/config.h"
#include "backend/store/database.h"
#include "backend/store/leader_places.h"

namespace backend {

struct Account {
  std::int64_t id = 0;
  std::string name;
  std::string password_hash;
  int status = 0;  // 0, or 1 to 3 for the three status colours
  int banned = 0;
  std::int64_t respect = 0;
  std::int64_t oss = 0;
  bool has_image = false;
};

struct Leader {
  std::int64_t place = 0;  // 1 = first
  std::string name;
  std::int64_t respect = 0;
  int status = 0;
  std::int64_t picture_id = 0;  // the user id when there is a picture, else 0
};

class AccountStore {
 public:
  AccountStore(Database& database, Clock clock) : database_(database), places_(database, std::move(clock)) {}

  std::optional<Account> FindByName(std::string_view name);
  std::optional<Account> FindById(std::int64_t id);

  // The new account's id; empty when the name is taken.
  std::optional<std::int64_t> Create(std::string_view name, std::string_view password_hash);
  // False when another account has the new name.
  bool Rename(std::int64_t id, std::string_view new_name, std::string_view new_password_hash);
  // Removes the account with its picture and its clan memberships; false when there was none.
  bool Delete(std::int64_t id);

  enum class Number { kRespect, kOss, kStatus };
  bool SetNumber(std::int64_t id, Number number, std::int64_t value);
  bool SetPicture(std::int64_t id, std::string_view png);
  std::optional<std::string> Picture(std::int64_t id);

  std::int64_t NextId();  // the id the next account will get
  // The account's place on the board; it follows changes within about a second (LeaderPlaces).
  std::optional<std::int64_t> Place(std::int64_t id);
  std::vector<Leader> Leaders(std::int64_t offset, std::int64_t count);
  std::vector<std::int64_t> LeaderIds(std::int64_t offset, std::int64_t count);
  // Ids, in order, of the accounts whose name holds `part` (every account when it is empty).
  std::vector<std::int64_t> SearchIds(std::string_view part, std::int64_t offset, std::int64_t count);

 private:
  Database& database_;
  LeaderPlaces places_;
};

}  // namespace backend
