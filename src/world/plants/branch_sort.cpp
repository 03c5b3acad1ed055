/*
 * Ranks cards through pairwise trades, the farther card taking the lower rank, until a full round
 * passes without a trade.
 */
#include "world/plants/branch_sort.h"

#include <utility>

namespace talvyn::plants {

bool CompareAndTrade(BranchRank& a, BranchRank& b) {
  // Both tests are strict, so cards at equal distances never trade and the sort can settle.
  if (a.sqr_distance_to_light > b.sqr_distance_to_light && b.pos_from_light < a.pos_from_light) {
    std::swap(a.pos_from_light, b.pos_from_light);
    return true;
  }
  return false;
}

void SortRanks(std::span<BranchRank* const> branches) {
  for (std::size_t round = 0; round < branches.size(); ++round) {
    bool traded = false;
    for (BranchRank* a : branches) {
      for (BranchRank* b : branches) traded |= CompareAndTrade(*a, *b);
    }
    if (!traded) return;
  }
}

}  // namespace talvyn::plants
