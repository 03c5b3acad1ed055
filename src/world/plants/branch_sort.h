#pragma once
// Ranks of a tree's leaf cards by their distance to the virtual light: the farthest card takes rank 0, and a
// card's rank decides how far it fans aside from the camera line.

#include <span>

namespace talvyn::plants {

struct BranchRank {
  int pos_from_light = 0;
  float sqr_distance_to_light = 0;  // m²
};

// One comparison of the running sort: card a takes card b's lower rank when a is the farther of the two.
// Returns whether they traded.
bool CompareAndTrade(BranchRank& a, BranchRank& b);

// The near-camera sort: the whole double loop of comparisons, repeated until a round trades nothing (at
// most once per card, after which a round could trade no more). A settled tree costs one quiet round.
void SortRanks(std::span<BranchRank* const> branches);

}  // namespace talvyn::plants
