/*
 * Answers place queries from a shared sorted snapshot of the board. PlaceOf takes the snapshot
 * from Current, which reuses it while it is young or the database unchanged and otherwise has Make
 * read a new one. A finished snapshot is not modified, so searches need no lock.
 */
#include "backend/store/leader_places.h"

#include <algorithm>

namespace backend {

std::int64_t LeaderPlaces::PlaceOf(std::int64_t respect, std::int64_t id) {
  const auto board = Current();
  // With the order (-50, 3), (-50, 7), (-20, 1), respect 50 and id 7 land on index 1, place 2.
  const auto ahead = std::lower_bound(board->order.begin(), board->order.end(), std::pair(-respect, id));
  return (ahead - board->order.begin()) + 1;
}

std::shared_ptr<const LeaderPlaces::Board> LeaderPlaces::Current() {
  std::shared_ptr<const Board> board;
  {
    std::lock_guard lock(board_mutex_);
    board = board_;
  }
  if (board && clock_() - board->made < kMaxAge) return board;
  // Read before the rows: a commit in between costs one extra remake but is never missed.
  const std::int64_t change_count = database_.ChangeCount();
  if (board && board->change_count == change_count) return board;

  std::unique_lock making(making_, std::defer_lock);
  if (board) {
    if (!making.try_lock()) return board;  // another request is making it; the last one does meanwhile
  } else {
    making.lock();
    std::lock_guard lock(board_mutex_);
    if (board_) return board_;  // made while this request waited
  }
  auto made = Make(change_count);
  std::lock_guard lock(board_mutex_);
  board_ = made;
  return made;
}

std::shared_ptr<const LeaderPlaces::Board> LeaderPlaces::Make(std::int64_t change_count) {
  auto board = std::make_shared<Board>();
  board->change_count = change_count;
  board->made = clock_();
  database_.Read([&](Connection& connection) {
    auto statement = connection.Prepare("SELECT respect, id FROM accounts ORDER BY respect DESC, id");
    statement.Bind();
    while (statement.Step()) board->order.emplace_back(-statement.Int(0), statement.Int(1));
  });
  return board;
}

}  // namespace backend
