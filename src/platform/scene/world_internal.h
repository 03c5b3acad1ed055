#pragma once
// What the world's own source files share: the guarded call of a component's callback, the walk over a
// subtree, and the scope in which a template or scene is built before its objects wake.

#include <vector>

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform::world_internal {

// Runs one callback of a component; an exception is logged with the component and its object, and the frame
// goes on.
template <class Call>
void Guarded(Component& component, const char* callback, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    log::Error("{}.{} in \"{}\" failed: {}", component.typeName(), callback, component.object().name(), e.what());
  } catch (...) {
    log::Error("{}.{} in \"{}\" failed", component.typeName(), callback, component.object().name());
  }
}

// The object and everything below it, parents before children.
void CollectSubtree(Object& object, std::vector<Object*>& out);

}  // namespace platform::world_internal

namespace platform {

class World::BuildScope {
 public:
  explicit BuildScope(World& world) : world_(world) { ++world_.build_depth_; }
  ~BuildScope() {
    if (--world_.build_depth_ > 0) return;
    std::vector<Object*> batch = std::exchange(world_.build_batch_, {});
    // An object is listed once for each change made while it was built.
    std::sort(batch.begin(), batch.end());
    batch.erase(std::unique(batch.begin(), batch.end()), batch.end());
    std::erase_if(batch, [](Object* o) { return !lives::Alive(o->life()); });
    world_.Settle(batch);
  }

 private:
  World& world_;
};

}  // namespace platform
