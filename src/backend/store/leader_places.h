#pragma once
// Places on the leader board without counting the accounts ahead for every request: a sorted copy of the board
// (respect, then id) answers with a binary search. The copy is made again when the database has changed and it
// is more than a second old; meanwhile, and while one request makes it again, the others use the last one.

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/config.h"
#include "backend/store/database.h"

namespace backend {

class LeaderPlaces {
 public:
  static constexpr std::chrono::seconds kMaxAge{1};

  LeaderPlaces(Database& database, Clock clock) : database_(database), clock_(std::move(clock)) {}

  // The place (1 = first) that an account with this respect and id takes.
  std::int64_t PlaceOf(std::int64_t respect, std::int64_t id);

 private:
  struct Board {
    std::vector<std::pair<std::int64_t, std::int64_t>> order;  // (-respect, id), ascending: the board's order
    std::int64_t change_count = 0;
    std::chrono::steady_clock::time_point made;
  };

  std::shared_ptr<const Board> Current();
  std::shared_ptr<const Board> Make(std::int64_t change_count);

  Database& database_;
  Clock clock_;
  std::mutex board_mutex_;  // guards board_, held only to copy or swap the pointer
  std::shared_ptr<const Board> board_;
  std::mutex making_;  // one request at a time makes a new board
};

}  // namespace backend
