#include "platform/scene/phase_list.h"

#include <algorithm>
#include <tuple>

namespace platform {

namespace {
bool Before(int order, std::uint64_t creation, int other_order, std::uint64_t other_creation) {
  return std::tie(order, creation) < std::tie(other_order, other_creation);
}
}  // namespace

void PhaseList::Insert(Component& component, int order, std::uint64_t creation) {
  auto at =
      std::upper_bound(entries_.begin(), entries_.end(), Entry{order, creation, nullptr},
                       [](const Entry& a, const Entry& b) { return Before(a.order, a.creation, b.order, b.creation); });
  entries_.insert(at, {order, creation, &component});
}

void PhaseList::Remove(const Component& component, int order, std::uint64_t creation) {
  auto at =
      std::lower_bound(entries_.begin(), entries_.end(), Entry{order, creation, nullptr},
                       [](const Entry& a, const Entry& b) { return Before(a.order, a.creation, b.order, b.creation); });
  if (at != entries_.end() && at->component == &component) {
    at->component = nullptr;
    ++gaps_;
  }
}

void PhaseList::Compact() {
  if (gaps_ == 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  gaps_ = 0;
}

}  // namespace platform
