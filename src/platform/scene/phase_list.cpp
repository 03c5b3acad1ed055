/*
 * Keeps components sorted by order and creation in two arrays that share their indices. Removal
 * only nulls a member, so indices stay put during iteration until Compact.
 */
#include "platform/scene/phase_list.h"

#include <algorithm>

namespace platform {

std::size_t PhaseList::Position(Key key) const {
  // A gap keeps its key, so the search still works. Among equal keys it gives the first, so a
  // component inserted again lands before its own old gap.
  return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
}

void PhaseList::Insert(Component& component, int order, std::uint64_t creation) {
  const Key key{order, creation};
  const auto at = static_cast<std::ptrdiff_t>(Position(key));
  keys_.insert(keys_.begin() + at, key);
  members_.insert(members_.begin() + at, &component);
}

void PhaseList::Remove(const Component& component, int order, std::uint64_t creation) {
  const std::size_t at = Position({order, creation});
  if (at < members_.size() && members_[at] == &component) {
    members_[at] = nullptr;
    ++gaps_;
  }
}

void PhaseList::Compact() {
  if (gaps_ == 0) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (!members_[i]) continue;
    keys_[kept] = keys_[i];
    members_[kept++] = members_[i];
  }
  keys_.resize(kept);
  members_.resize(kept);
  gaps_ = 0;
}

}  // namespace platform
