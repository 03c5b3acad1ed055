#include "platform/scene/world.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "platform/ads/local_rewarded_videos.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"

namespace platform {

namespace {

// A fixed step is due once the accumulated time reaches it, allowing for rounding in the sum.
constexpr double kStepTolerance = 1e-6;  // s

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

void CollectSubtree(Object& object, std::vector<Object*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->object(), out);
}

std::string_view LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Whether the ancestors of `object` carry the names of `path` before its last segment.
bool MatchesPath(const Object& object, std::string_view path) {
  const bool from_root = path.starts_with('/');
  if (from_root) path.remove_prefix(1);
  const Transform* at = &object.transform();
  std::size_t end = path.size();
  for (;;) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    if (!at || at->object().name() != path.substr(begin, end - begin)) return false;
    if (slash == std::string_view::npos) return !from_root || at->parent() == nullptr;
    end = slash;
    at = at->parent();
  }
}

}  // namespace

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

namespace {
std::filesystem::path StoreFile(const std::filesystem::path& folder, const char* name) {
  return folder.empty() ? std::filesystem::path() : folder / name;
}
}  // namespace

World::World(WorldOptions options)
    : options_(std::move(options)),
      build_(LoadBuildSettings()),
      device_(build_, {options_.dataFolder, options_.startProgram, options_.clock}),
      settings_(StoreFile(options_.dataFolder, "settings.json")),
      plain_settings_(StoreFile(options_.dataFolder, "plain_settings.json")),
      random_(options_.seed) {
  time_.fixedDeltaTime = options_.fixedDeltaTime;
  if (!options_.backend.empty()) build_.backend_address = options_.backend;
  physics_ = std::make_unique<Physics>(*this);
  input_ = std::make_unique<Input>();
  audio_ = std::make_unique<Audio>(*this);
  ads_ = std::make_unique<LocalRewardedVideos>();
  AddStageHandler(FrameStage::kBegin, [this] { input_->BeginFrame(time_.unscaledDeltaTime); });
  AddStageHandler(FrameStage::kDraw, [this] { audio_->Update(time_.unscaledDeltaTime); });
  device_.SetQuitHandler([this] { RequestQuit(); });
}

void World::SetAds(std::unique_ptr<RewardedVideos> provider) { ads_ = std::move(provider); }

World::~World() {
  routines_.StopEverything();
  for (Object* root : std::vector<Object*>(roots_)) DestroyNow(*root);
  FreeRetired();
  physics_.reset();
}

// --- Objects ---

Object& World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<Object> made(new Object(*this, std::move(name), next_creation_++));
  Object& object = *made;
  object.storage_index_ = objects_.size();
  objects_.push_back(std::move(made));
  by_name_[object.name()].push_back(&object);
  roots_.push_back(&object);
  if (parent) {
    object.transform().SetParent(parent, false);
  } else {
    Reparented(object);
  }
  return object;
}

Object* World::Instantiate(std::string_view path, Transform* parent) { return Build(path, parent, nullptr); }

Object* World::Instantiate(std::string_view path, glm::vec3 position, glm::quat rotation, Transform* parent) {
  const std::pair<glm::vec3, glm::quat> pose{position, rotation};
  return Build(path, parent, &pose);
}

Object* World::Build(std::string_view path, Transform* parent, const std::pair<glm::vec3, glm::quat>* pose) {
  const Resources::TemplateBuilder* build = resources_.FindTemplate(path);
  if (!build) {
    log::Error("no template at \"{}\"", path);
    return nullptr;
  }
  BuildScope scope(*this);
  Object& root = CreateObject(std::string(LastSegment(path)), parent);
  (*build)(root);
  if (pose) root.transform().SetPositionAndRotation(pose->first, pose->second);
  return &root;
}

void World::Destroy(Object& object, float delay_seconds) {
  if (delay_seconds > 0) {
    Handle<Object> target(object);
    timed_calls_.Add(
        nullptr,
        [this, target] {
          if (target) Destroy(*target);
        },
        time_.time + delay_seconds, 0);
    return;
  }
  if (object.destroying_) return;
  std::vector<Object*> subtree;
  CollectSubtree(object, subtree);
  for (Object* o : subtree) o->destroying_ = true;
  pending_destroy_objects_.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  pending_destroy_components_.emplace_back(component);
}

void World::DestroyImmediate(Object& object) { DestroyNow(object); }

void World::DestroyImmediate(Component& component) { DestroyNow(component); }

void World::KeepAcrossScenes(Object& object) {
  Object& root = object.transform().root().object();
  if (&root != &object)
    log::Warning("\"{}\" is not a root; its root \"{}\" is kept instead", object.name(), root.name());
  root.kept_across_scenes_ = true;
}

Object* World::Find(std::string_view name_or_path) const {
  auto it = by_name_.find(LastSegment(name_or_path));
  if (it == by_name_.end()) return nullptr;
  const bool is_path = name_or_path.find('/') != std::string_view::npos;
  for (Object* candidate : it->second) {
    if (!candidate->active_in_hierarchy_ || candidate->destroying_) continue;
    if (!is_path || MatchesPath(*candidate, name_or_path)) return candidate;
  }
  return nullptr;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (const auto& object : objects_) {
    if (object->active_in_hierarchy_ && !object->destroying_ && object->tag_ == tag) found.push_back(object.get());
  }
  std::sort(found.begin(), found.end(), [](Object* a, Object* b) { return a->creation_ < b->creation_; });
  return found;
}

std::vector<Handle<Object>> World::TakeMovedObjects() {
  for (const Handle<Object>& moved : moved_) {
    if (moved) moved->pose_noted_ = false;
  }
  return std::exchange(moved_, {});
}

// --- Bookkeeping called by objects and components ---

void World::NameChanged(Object& object, const std::string& old_name) {
  auto& old_list = by_name_[old_name];
  std::erase(old_list, &object);
  if (old_list.empty()) by_name_.erase(old_name);
  auto& list = by_name_[object.name_];
  list.insert(std::upper_bound(list.begin(), list.end(), &object,
                               [](Object* a, Object* b) { return a->creation_ < b->creation_; }),
              &object);
}

void World::Reparented(Object& object) {
  const bool is_root = object.transform().parent() == nullptr;
  const bool listed = std::find(roots_.begin(), roots_.end(), &object) != roots_.end();
  if (is_root && !listed) roots_.push_back(&object);
  if (!is_root && listed) std::erase(roots_, &object);

  std::vector<Object*> subtree;
  CollectSubtree(object, subtree);
  for (Object* o : subtree) {
    const Transform* parent = o->transform().parent();
    o->active_in_hierarchy_ = o->active_self_ && (!parent || parent->object().active_in_hierarchy_);
  }
  Settle(subtree);
}

void World::NotePoseChanged(Object& object) {
  object.pose_noted_ = true;
  moved_.emplace_back(object);
}

void World::Adopted(Component& component) {
  component.creation_ = next_creation_++;
  Object* object = component.object_;
  Settle(std::span<Object* const>(&object, 1));
}

void World::ComponentEnabledChanged(Component& component) {
  Object* object = component.object_;
  Settle(std::span<Object* const>(&object, 1));
}

// Brings every component of `objects` in line with its object's activity and its own enabled flag:
// disables what must stop, wakes what is active for the first time, enables what may run.
void World::Settle(std::span<Object* const> objects) {
  if (build_depth_ > 0) {
    build_batch_.insert(build_batch_.end(), objects.begin(), objects.end());
    return;
  }
  std::vector<Component*> to_disable, to_wake, to_enable;
  for (Object* object : objects) {
    if (object->destroying_ && !lives::Alive(object->life_)) continue;
    for (const auto& owned : object->components_) {
      Component& c = *owned;
      if (c.destroying_ && !lives::Alive(c.life_)) continue;
      const bool may_run = object->active_in_hierarchy_ && c.enabled_;
      if (c.live_ && !may_run) to_disable.push_back(&c);
      if (!c.awake_ && object->active_in_hierarchy_) to_wake.push_back(&c);
      if (!c.live_ && may_run) to_enable.push_back(&c);
    }
  }
  auto by_order = [](const std::vector<Component*>& list) {
    std::vector<Component*> sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), RunsBefore);
    std::erase(sorted, nullptr);
    return sorted;
  };
  for (Component* c : by_order(to_disable)) Disable(*c);
  for (Component* c : by_order(to_wake)) Wake(*c);
  for (Component* c : by_order(to_enable)) {
    // A wake may have disabled or destroyed it, or a neighbour's enable may have enabled it already.
    if (lives::Alive(c->life_) && !c->live_ && c->enabled_ && c->object_->active_in_hierarchy_) Enable(*c);
  }
}

void World::Wake(Component& component) {
  component.awake_ = true;
  Guarded(component, "Awake", [&] { component.Awake(); });
}

void World::Enable(Component& component) {
  component.live_ = true;
  Guarded(component, "OnEnable", [&] { component.OnEnable(); });
  if (!component.started_) QueueStart(component);
}

void World::Disable(Component& component) {
  component.live_ = false;
  routines_.StopAll(component);
  Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::QueueStart(Component& component) {
  if (component.start_queued_) return;
  component.start_queued_ = true;
  pending_starts_.emplace_back(component);
}

// --- The frame ---

void World::AddStageHandler(FrameStage stage, std::function<void()> handler) {
  stage_handlers_[static_cast<int>(stage)].push_back(std::move(handler));
}

void World::RunStage(FrameStage stage) {
  for (auto& handler : stage_handlers_[static_cast<int>(stage)]) {
    try {
      handler();
    } catch (const std::exception& e) {
      log::Error("frame stage {} failed: {}", static_cast<int>(stage), e.what());
    }
  }
}

void World::SetFocus(bool focused) {
  for (const auto& object : std::vector<Object*>(roots_)) {
    for (auto* c : object->GetComponentsInChildren<Component>()) {
      Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
  }
  if (!focused) FlushStores();  // a phone may end a game in the background without a word
}

void World::FlushStores() {
  settings_.Flush();
  plain_settings_.Flush();
}

void World::RequestQuit() {
  if (quit_requested_) return;
  quit_requested_ = true;
  RunStage(FrameStage::kQuit);
  FlushStores();
}

void World::RunFrame(float delta_seconds) {
  time_.unscaledDeltaTime = std::min(delta_seconds, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * time_.timeScale;
  time_.realtimeSinceStartup += delta_seconds;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.time += time_.deltaTime;
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;

  dispatcher_.RunPending();
  RunStage(FrameStage::kBegin);
  RunStarts();
  RunFixedSteps();
  RunStage(FrameStage::kPointerEvents);
  RunPhase<&Component::Update>(updates_, "Update");
  routines_.ResumeFrameWaiters();
  timed_calls_.Run(time_.time);
  RunPhase<&Component::LateUpdate>(late_updates_, "LateUpdate");
  RunStage(FrameStage::kDraw);
  routines_.ResumeEndOfFrameWaiters();
  DestroyPending();
  RunStage(FrameStage::kNetworkSend);
  SwitchScene();
  settings_.Tick();
  plain_settings_.Tick();
}

void World::RunStarts() {
  // Starts may create components whose starts then run in the same pass.
  while (!pending_starts_.empty()) {
    std::vector<Handle<Component>> starting = std::exchange(pending_starts_, {});
    std::stable_sort(starting.begin(), starting.end(), [](const Handle<Component>& a, const Handle<Component>& b) {
      return RunsBefore(a.get(), b.get());
    });
    for (const Handle<Component>& handle : starting) {
      Component* c = handle.get();
      if (!c) continue;
      c->start_queued_ = false;
      if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;  // starts when next enabled
      c->started_ = true;
      Guarded(*c, "Start", [&] { c->Start(); });
      if (!lives::Alive(c->life_)) continue;
      if (c->callbacks_ & callbacks::kFixedUpdate) fixed_updates_.Insert(*c, c->order_, c->creation_);
      if (c->callbacks_ & callbacks::kUpdate) updates_.Insert(*c, c->order_, c->creation_);
      if (c->callbacks_ & callbacks::kLateUpdate) late_updates_.Insert(*c, c->order_, c->creation_);
    }
  }
}

void World::RunFixedSteps() {
  fixed_accumulator_ += time_.deltaTime;
  const float frame_delta = time_.deltaTime;
  time_.inFixedStep = true;
  time_.deltaTime = time_.fixedDeltaTime;
  while (fixed_accumulator_ + kStepTolerance >= time_.fixedDeltaTime) {
    fixed_accumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    RunPhase<&Component::FixedUpdate>(fixed_updates_, "FixedUpdate");
    physics_->Step(time_.fixedDeltaTime);
    physics_->DispatchEvents();
    routines_.ResumeFixedStepWaiters();
  }
  fixed_accumulator_ = std::max(0.0, fixed_accumulator_);
  time_.inFixedStep = false;
  time_.deltaTime = frame_delta;
}

template <void (Component::*callback)()>
void World::RunPhase(const PhaseList& list, const char* name) {
  list.ForEach([&](Component& c) {
    // Live means woken, enabled and in an active object: Settle keeps it so.
    if (c.live_) Guarded(c, name, [&] { (c.*callback)(); });
  });
}

// --- Destruction ---

void World::DestroyPending() {
  // Destroying may ask for more; those go in the same pass.
  while (!pending_destroy_objects_.empty() || !pending_destroy_components_.empty()) {
    for (const Handle<Component>& c : std::exchange(pending_destroy_components_, {})) {
      if (c) DestroyNow(*c);
    }
    for (const Handle<Object>& o : std::exchange(pending_destroy_objects_, {})) {
      if (o) DestroyNow(*o);
    }
  }
  FreeRetired();
}

void World::DestroyNow(Object& object) {
  if (!lives::Alive(object.life_)) return;
  std::vector<Object*> subtree;
  CollectSubtree(object, subtree);
  for (Object* o : subtree) o->destroying_ = true;

  // Every component hears OnDisable, then every one OnDestroy, while the whole subtree still stands.
  std::vector<Component*> components;
  for (Object* o : subtree) {
    for (const auto& c : o->components_) components.push_back(c.get());
  }
  for (Component* c : components) {
    c->destroying_ = true;
    if (c->live_) Disable(*c);
  }
  for (Component* c : components) {
    if (c->awake_) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  object.transform().Detach();
  std::erase(roots_, &object);

  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    Object& o = **it;
    for (auto& c : o.components_) Retire(*c);
    for (auto& c : o.components_) retired_components_.push_back(std::move(c));
    o.components_.clear();
    auto& same_name = by_name_[o.name_];
    std::erase(same_name, &o);
    if (same_name.empty()) by_name_.erase(o.name_);
    lives::End(o.life_);
    // Out of the object list, by moving the last one into its place.
    const std::size_t index = o.storage_index_;
    retired_objects_.push_back(std::move(objects_[index]));
    if (index + 1 != objects_.size()) {
      objects_[index] = std::move(objects_.back());
      objects_[index]->storage_index_ = index;
    }
    objects_.pop_back();
  }
  // Children were kept in their parents' lists until here; their memory goes with the retired objects.
  for (Object* o : subtree) o->transform().children_.clear();
}

void World::DestroyNow(Component& component) {
  if (!lives::Alive(component.life_)) return;
  component.destroying_ = true;
  if (component.live_) Disable(component);
  if (component.awake_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  Retire(component);
  auto& owned = component.object_->components_;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
  retired_components_.push_back(std::move(*it));
  owned.erase(it);
}

// Takes a component out of every phase and schedule; its handles read as empty from here on.
void World::Retire(Component& component) {
  routines_.StopAll(component);
  timed_calls_.Cancel(component);
  if (component.started_) {
    fixed_updates_.Remove(component, component.order_, component.creation_);
    updates_.Remove(component, component.order_, component.creation_);
    late_updates_.Remove(component, component.order_, component.creation_);
  }
  lives::End(component.life_);
}

void World::FreeRetired() {
  fixed_updates_.Compact();
  updates_.Compact();
  late_updates_.Compact();
  retired_components_.clear();
  retired_objects_.clear();
}

// --- Scenes ---

void World::LoadScene(std::string name) {
  if (!resources_.FindScene(name)) {
    log::Error("no scene \"{}\"", name);
    return;
  }
  pending_scene_ = std::move(name);
}

void World::SwitchScene() {
  if (!pending_scene_) return;
  std::string name = std::exchange(pending_scene_, std::nullopt).value();
  RunStage(FrameStage::kSceneChange);
  FlushStores();
  for (Object* root : std::vector<Object*>(roots_)) {
    if (!root->kept_across_scenes_) DestroyNow(*root);
  }
  FreeRetired();
  scene_name_ = name;
  time_.timeSinceLevelLoad = 0;
  BuildScope scope(*this);
  (*resources_.FindScene(name))(*this);
}

bool World::RunsBefore(const Component* a, const Component* b) {
  if (!a || !b) return a != nullptr;  // gaps last
  return std::tie(a->order_, a->creation_) < std::tie(b->order_, b->creation_);
}

}  // namespace platform
