#pragma once
// The components that take part in one per-step phase, in their fixed order: by type order, then creation.

#include <cstdint>
#include <vector>

namespace platform {

class Component;

class PhaseList {
 public:
  void Insert(Component& component, int order, std::uint64_t creation);
  // Leaves a gap that iteration skips; Compact() closes the gaps once no phase runs.
  void Remove(const Component& component, int order, std::uint64_t creation);
  void Compact();

  template <class Visit>
  void ForEach(Visit&& visit) const {
    // By index: a visit may remove entries (they turn null), never insert.
    for (std::size_t i = 0; i < members_.size(); ++i) {
      if (Component* component = members_[i]) visit(*component);
    }
  }
  std::size_t size() const { return members_.size() - gaps_; }

 private:
  struct Key {
    int order;
    std::uint64_t creation;
    friend auto operator<=>(const Key&, const Key&) = default;  // NOLINT(modernize-use-nullptr): misread as above
  };

  std::size_t Position(Key key) const;

  // Two parallel arrays: the hot loop reads only the members.
  std::vector<Key> keys_;
  std::vector<Component*> members_;
  std::size_t gaps_ = 0;
};

}  // namespace platform
