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
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (Component* component = entries_[i].component) visit(*component);
    }
  }
  std::size_t size() const { return entries_.size() - gaps_; }

 private:
  struct Entry {
    int order;
    std::uint64_t creation;
    Component* component;
  };

  std::vector<Entry> entries_;
  std::size_t gaps_ = 0;
};

}  // namespace platform
