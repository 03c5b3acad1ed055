#include "garage/parts/upgrade.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/object.h"

namespace talvyn {

namespace {

// A name that matches no sibling, or a sibling that is not a part, is not installed.
bool SiblingInstalled(const platform::Object& part, std::string_view name) {
  const platform::Transform* parent = part.transform().parent();
  if (!parent) return false;
  for (const platform::Transform* sibling : parent->children()) {
    if (sibling->object().name() != name) continue;
    const Upgrade* upgrade = sibling->object().GetComponent<Upgrade>();
    return upgrade && upgrade->installed;
  }
  return false;
}

bool Tested(const platform::Object& part, const std::string& name) {
  platform::log::Debug("Check require:{}, from:{}", name, part.name());
  return SiblingInstalled(part, name);
}

}  // namespace

bool Upgrade::CanBeInstalledNow() const {
  const platform::Object& part = object();
  const auto tested = [&](const std::string& name) { return Tested(part, name); };
  // Every name of a one-of list is tested (and logged), so no short cut here.
  const bool listed = require_one ? std::count_if(requireList.begin(), requireList.end(), tested) > 0
                                  : std::all_of(requireList.begin(), requireList.end(),
                                                [&](const std::string& name) { return SiblingInstalled(part, name); });
  const auto all = std::count_if(requireAll.begin(), requireAll.end(), tested);
  return listed && all == static_cast<std::ptrdiff_t>(requireAll.size());
}

}  // namespace talvyn
