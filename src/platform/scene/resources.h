#pragma once
// What the game loads by path: scenes, object templates and shared assets (meshes, materials, sounds...).
// A path is a key in this registry, never a file name: a name from a player or a peer cannot reach the disk.

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/log/log.h"

namespace platform {

class Object;
class World;

class Resources {
 public:
  // Builds a template's contents into a new root object, which already carries the template's name.
  using TemplateBuilder = std::function<void(Object& root)>;
  using SceneBuilder = std::function<void(World& world)>;

  void AddTemplate(std::string path, TemplateBuilder build);
  void AddScene(std::string name, SceneBuilder build);
  const TemplateBuilder* FindTemplate(std::string_view path) const;
  const SceneBuilder* FindScene(std::string_view name) const;
  // Template paths that start with `folder` ("Props/"), in name order.
  std::vector<std::string> TemplatesUnder(std::string_view folder) const;

  // An asset is made on first use and shared from then on.
  template <class T>
  void AddAsset(std::string path, std::function<std::shared_ptr<T>()> make) {
    assets_.insert_or_assign(std::move(path),
                             Asset{typeid(T), [make = std::move(make)] { return std::shared_ptr<void>(make()); }, {}});
  }
  // Starts making the asset on a worker thread, for a Load() that comes later and then waits for the rest;
  // nothing when it is made, being made or unknown. Only for assets whose maker reads nothing that changes
  // meanwhile and touches no drawing or sound device (a painted picture, a synthesised sound).
  void MakeAhead(std::string_view path);
  // Null, with an error logged, when the path is unknown or holds another kind of asset.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadUntyped(path, typeid(T)));
  }
  // Lets go of the registry's copy of a made asset, which the next Load makes again; whoever holds it keeps
  // theirs. For what is shown no more and costly to keep (a sky's pictures of an hour gone by).
  void Forget(std::string_view path);
  // Forgets every made asset of this kind that only the registry holds now, as Forget does: a scene that
  // has been left no longer pins what it alone used (a garage's background, 5 MB of meshes).
  template <class T>
  void ForgetUnheld() {
    ForgetUnheld(typeid(T));
  }
  template <class T>
  bool HasAsset(std::string_view path) const {
    auto it = assets_.find(path);
    return it != assets_.end() && it->second.type == typeid(T);
  }

 private:
  struct Asset {
    std::type_index type;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
    std::future<std::shared_ptr<void>> coming;  // being made ahead; waited for when the registry goes
  };

  std::shared_ptr<void> LoadUntyped(std::string_view path, std::type_index type);
  void ForgetUnheld(std::type_index type);

  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, Asset, std::less<>> assets_;
};

}  // namespace platform
