/*
 * Sets up and tears down a world, creates, finds and destroys its objects, and switches scenes. A
 * new object enters the storage, the name index and the root list together, and templates and
 * scenes are built inside a BuildScope so that waking waits for the finished whole. Requests made
 * during a frame are only recorded: Destroy marks and queues, LoadScene stores a name, and
 * SwitchScene later clears the old scene and builds the new one. The web client and the credential
 * store are opened on first use.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <exception>
#include <tuple>

#include "platform/ads/local_rewarded_videos.h"
#include "platform/audio/audio.h"
#include "platform/http/http_client.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/world_internal.h"
#include "platform/storage/credentials.h"

namespace platform {

using world_internal::CollectSubtree;

namespace {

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
    // Segments are compared from the last to the first while `at` climbs. For "a/b" the first pass
    // takes "b" (begin 2, end 3) against the object, the second "a" (begin 0, end 1) against its
    // parent.
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    if (!at || at->object().name() != path.substr(begin, end - begin)) return false;
    // All segments matched; a leading slash also demands that the topmost one is a root.
    if (slash == std::string_view::npos) return !from_root || at->parent() == nullptr;
    end = slash;
    at = at->parent();
  }
}

}  // namespace

void world_internal::CollectSubtree(Object& object, std::vector<Object*>& out) {
  // Parents come before their children, and `out` is added to, not cleared.
  out.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->object(), out);
}

namespace {
std::filesystem::path StoreFile(const std::filesystem::path& folder, const char* name) {
  // An empty path, not a bare file name, tells the stores to stay in memory.
  return folder.empty() ? std::filesystem::path() : folder / name;
}
}  // namespace

// Members are initialized in the order the class declares them, so options_ and build_ are ready
// for those that read them.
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

// The provider must not be null, as ads() dereferences it; references obtained from ads() earlier
// end here.
void World::SetAds(std::unique_ptr<RewardedVideos> provider) { ads_ = std::move(provider); }

HttpClient& World::http() {
  // A client installed through SetHttp beforehand is used as it is, and caFile then plays no part.
  if (!http_) {
    HttpClientSettings settings;
    settings.caFile = options_.caFile;
    // Actions from the client are queued on the dispatcher, to run with the other main-thread
    // work.
    http_ = OpenHttpClient(std::move(settings),
                           [this](std::function<void()> action) { dispatcher_.Enqueue(std::move(action)); });
  }
  return *http_;
}

void World::SetHttp(std::unique_ptr<HttpClient> client) { http_ = std::move(client); }

CredentialStore& World::credentials() {
  if (!credentials_) {
    credentials_ = options_.dataFolder.empty() ? OpenMemoryCredentialStore() : OpenCredentialStore(options_.dataFolder);
  }
  return *credentials_;
}

World::~World() {
  routines_.StopEverything();
  // Runs over a copy, so that roots_ may change while its objects are destroyed.
  for (Object* root : std::vector<Object*>(roots_)) DestroyNow(*root);
  FreeRetired();
  // Physics goes after the objects but while the remaining members still stand.
  physics_.reset();
}

// --- Objects ---

Object& World::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<Object> made(new Object(*this, std::move(name), next_creation_++));
  Object& object = *made;
  // Must equal the object's position in objects_, hence set just before the push.
  object.storage_index_ = objects_.size();
  objects_.push_back(std::move(made));
  by_name_[object.name()].push_back(&object);
  // Every object starts out as a root. SetParent returns at once when the parent stays null, so
  // without a parent Reparented has to be called directly.
  roots_.push_back(&object);
  if (parent) {
    // With false the local pose stays at its defaults, so the object appears at the parent's own
    // pose.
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
  // Lives until the return, so the root has its name, parent and pose before its components wake.
  BuildScope scope(*this);
  Object& root = CreateObject(std::string(LastSegment(path)), parent);
  (*build)(root);
  if (pose) root.transform().SetPositionAndRotation(pose->first, pose->second);
  return &root;
}

void World::Destroy(Object& object, float delay_seconds) {
  if (delay_seconds > 0) {
    // A handle, since the object may be gone before the call is due. At time 10 a delay of 2 falls
    // due at 12, and the object is then queued like any other.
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
  // The whole subtree is marked, so searches skip it from now on, but only its top is queued.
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
  // SwitchScene looks at this flag on roots only, so marking a child would have no effect.
  root.kept_across_scenes_ = true;
}

Object* World::Find(std::string_view name_or_path) const {
  // The index is keyed by plain names, so "a/b" looks up "b" and MatchesPath then checks the
  // ancestors.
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
  // Gives creation order whatever order the storage is in.
  std::sort(found.begin(), found.end(), [](Object* a, Object* b) { return a->creation_ < b->creation_; });
  return found;
}

void World::TakeMovedObjects(std::vector<Handle<Object>>& moved) {
  for (const Handle<Object>& object : moved_) {
    // Handles of objects destroyed since they were noted test false and are passed over here, but
    // stay in the list handed out.
    if (object) object->pose_noted_ = false;
  }
  // Cleared before the swap, or the caller's old entries would turn into newly noted moves.
  moved.clear();
  std::swap(moved, moved_);
}

void World::ForgetMovedObjects() {
  for (const Handle<Object>& object : moved_) {
    if (object) object->pose_noted_ = false;
  }
  moved_.clear();
}

// --- Scenes ---

void World::LoadScene(std::string name) {
  // Checking here lets SwitchScene use the scene builder without another test.
  if (!resources_.FindScene(name)) {
    log::Error("no scene \"{}\"", name);
    return;
  }
  // A second request before the switch replaces the first.
  pending_scene_ = std::move(name);
}

void World::SwitchScene() {
  if (!pending_scene_) return;
  // Emptied before anything else runs, so a LoadScene call made by a handler or by the new scene
  // is kept for a later switch.
  std::string name = std::exchange(pending_scene_, std::nullopt).value();
  // Handlers run and stores are written while the old scene's objects still exist.
  RunStage(FrameStage::kSceneChange);
  FlushStores();
  for (Object* root : std::vector<Object*>(roots_)) {
    if (!root->kept_across_scenes_) DestroyNow(*root);
  }
  FreeRetired();
  scene_name_ = name;
  // Reset before building, so the new scene's components wake with the time already at 0.
  time_.timeSinceLevelLoad = 0;
  BuildScope scope(*this);
  (*resources_.FindScene(name))(*this);
}

bool World::RunsBefore(const Component* a, const Component* b) {
  // Two gaps compare as equal, which keeps this a valid ordering for sorting.
  if (!a || !b) return a != nullptr;  // gaps last
  // Lower order first, then age: order 0 made 7th runs before order 1 made 3rd.
  return std::tie(a->order_, a->creation_) < std::tie(b->order_, b->creation_);
}

}  // namespace platform
