/*
 * Registers builders by name and makes assets on demand. An asset goes from its maker, perhaps
 * through a future filled by a worker thread, into a shared pointer that later loads return. The
 * maps and pointers have no lock here; the worker runs only the maker.
 */
#include "platform/scene/resources.h"

namespace platform {

void Resources::AddTemplate(std::string path, TemplateBuilder build) { templates_[std::move(path)] = std::move(build); }

void Resources::AddScene(std::string name, SceneBuilder build) { scenes_[std::move(name)] = std::move(build); }

const Resources::TemplateBuilder* Resources::FindTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

const Resources::SceneBuilder* Resources::FindScene(std::string_view name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

std::vector<std::string> Resources::TemplatesUnder(std::string_view folder) const {
  std::vector<std::string> found;
  // Sorted keys put paths with the same prefix side by side, so the scan stops at the first that
  // differs.
  for (auto it = templates_.lower_bound(folder); it != templates_.end() && it->first.starts_with(folder); ++it) {
    found.push_back(it->first);
  }
  return found;
}

void Resources::MakeAhead(std::string_view path) {
  auto it = assets_.find(path);
  if (it == assets_.end() || it->second.made || it->second.coming.valid()) return;
  it->second.coming = std::async(std::launch::async, it->second.make);
}

void Resources::Forget(std::string_view path) {
  auto it = assets_.find(path);
  if (it == assets_.end()) return;
  it->second.made.reset();
  it->second.coming = {};  // waits for a making ahead under way
}

void Resources::ForgetUnheld(std::type_index type) {
  for (auto& [path, asset] : assets_) {
    // A count of 1 is the registry's own copy; an asset not yet made counts 0 and is left alone.
    if (asset.type == type && asset.made.use_count() == 1) asset.made.reset();
  }
}

std::shared_ptr<void> Resources::LoadUntyped(std::string_view path, std::type_index type) {
  auto it = assets_.find(path);
  if (it == assets_.end()) {
    log::Error("no asset at \"{}\"", path);
    return nullptr;
  }
  if (it->second.type != type) {
    log::Error("the asset at \"{}\" is of another kind", path);
    return nullptr;
  }
  Asset& asset = it->second;
  // get() waits for the worker and empties the future. If the maker threw, the exception leaves
  // through here with made still null, and the next load calls the maker directly.
  if (!asset.made) asset.made = asset.coming.valid() ? asset.coming.get() : asset.make();
  return asset.made;
}

}  // namespace platform
