#pragma once
// One running game: its objects and scenes, its clocks and random source, its physics, and the frame
// loop that calls every component. Components reach all of it through world(); nothing is global, so
// two games can run side by side in one process.
//
// A frame, in order: queued main-thread actions and other begin-of-frame work; pending starts; zero or
// more fixed steps (component steps, physics, physics events, routines waiting for the step); pointer
// events; frame updates; waiting routines and timed calls; late updates; drawing; end-of-frame routines;
// deferred destruction; network sends; a requested scene load.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/build/build_settings.h"
#include "platform/device/device.h"
#include "platform/math/random.h"
#include "platform/scene/clock.h"
#include "platform/scene/dispatcher.h"
#include "platform/scene/object.h"
#include "platform/scene/phase_list.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/timed_calls.h"
#include "platform/storage/settings_store.h"

namespace platform {

class Audio;
class CredentialStore;
class HttpClient;
class Input;
class Physics;
class RewardedVideos;

// Points of the frame where platform services (network, interface, drawing) do their part.
enum class FrameStage { kBegin, kPointerEvents, kDraw, kNetworkSend, kSceneChange, kQuit, kCount };

struct WorldOptions {
  std::uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;  // s
  // Where the stores and the credentials are kept. Empty: the stores live in memory only (tests, servers).
  std::filesystem::path dataFolder;
  ProgramStarter startProgram;   // how web pages are opened; empty: the system's way
  WallClock clock;               // the device's wall clock; empty: the system's
  std::string backend;           // the web backend's address ("https://localhost:8443"); empty: the build's
  std::filesystem::path caFile;  // the certificate the backend's must be signed with; empty: the system's
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Objects ---
  Object& CreateObject(std::string name, Transform* parent = nullptr);
  // An instance of the template at `path`, named like it; null, with an error logged, when there is none.
  // Its components wake before this returns.
  Object* Instantiate(std::string_view path, Transform* parent = nullptr);
  Object* Instantiate(std::string_view path, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
  // Destroy waits for the end of the frame (or `delay` seconds more); DestroyImmediate acts at once and is
  // safe inside the object's own callbacks.
  void Destroy(Object& object, float delay_seconds = 0);
  void Destroy(Component& component);
  void DestroyImmediate(Object& object);
  void DestroyImmediate(Component& component);
  // The object (a root) and its children stay when another scene loads.
  void KeepAcrossScenes(Object& object);

  // The earliest created active object of this name, or of this "parent/child" path ("/a/b": a is a root).
  Object* Find(std::string_view name_or_path) const;
  template <class T>
  T* Find(std::string_view name_or_path) const {
    Object* found = Find(name_or_path);
    return found ? found->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const {
    for (Object* root : roots_) {
      if (T* found = root->GetComponentInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool include_inactive = false) const {
    std::vector<T*> found;
    for (Object* root : roots_) {
      for (T* match : root->GetComponentsInChildren<T>(include_inactive)) found.push_back(match);
    }
    return found;
  }
  std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
  std::span<Object* const> roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // --- Scenes and resources ---
  Resources& resources() { return resources_; }
  // Loads the scene at the end of the frame; an unknown name is an error and the current scene stays.
  void LoadScene(std::string name);
  const std::string& sceneName() const { return scene_name_; }

  // --- Services ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  MainThreadDispatcher& dispatcher() { return dispatcher_; }
  RoutineScheduler& routines() { return routines_; }
  TimedCalls& timedCalls() { return timed_calls_; }
  Physics& physics() { return *physics_; }
  Input& input() { return *input_; }
  Audio& audio() { return *audio_; }
  // The advertising provider; the local one unless the program installs another.
  RewardedVideos& ads() { return *ads_; }
  void SetAds(std::unique_ptr<RewardedVideos> provider);
  SettingsStore& settings() { return settings_; }
  PlainSettingsStore& plainSettings() { return plain_settings_; }
  Device& device() { return device_; }
  const BuildSettings& build() const { return build_; }
  // The web client, trusting `caFile` when one was given; opened on first use.
  HttpClient& http();
  void SetHttp(std::unique_ptr<HttpClient> client);
  // The protected storage of secrets (the account password); in memory only without a data folder.
  CredentialStore& credentials();

  // --- The frame ---
  void RunFrame(float delta_seconds);
  void AddStageHandler(FrameStage stage, std::function<void()> handler);
  void SetFocus(bool focused);
  void RequestQuit();
  bool quitRequested() const { return quit_requested_; }
  // The most frames a second that a program paced by the wall clock draws; 0 or less: as many as it can.
  void SetTargetFrameRate(int frames_per_second) { target_frame_rate_ = frames_per_second; }
  int targetFrameRate() const { return target_frame_rate_; }

  // Objects whose pose changed since the last call, among those whose pose is watched. They are swapped into
  // `moved` (its old contents dropped), so a caller that keeps its list lets both lists keep their room.
  void TakeMovedObjects(std::vector<Handle<Object>>& moved);
  // Forgets the moves noted so far.
  void ForgetMovedObjects();

 private:
  friend class Object;
  friend class Component;

  // While a template or scene is built, its objects wait to wake until it stands.
  class BuildScope;

  // An instance of a template, placed at `pose` (world position and rotation) when one is given.
  Object* Build(std::string_view path, Transform* parent, const std::pair<glm::vec3, glm::quat>* pose);
  void Adopted(Component& component);
  void NameChanged(Object& object, const std::string& old_name);
  void Reparented(Object& object);
  void NotePoseChanged(Object& object);
  void ComponentEnabledChanged(Component& component);
  void Settle(std::span<Object* const> objects);
  void Wake(Component& component);
  void Enable(Component& component);
  void Disable(Component& component);
  void QueueStart(Component& component);

  static bool RunsBefore(const Component* a, const Component* b);
  void RunStarts();
  void RunFixedSteps();
  template <void (Component::*callback)()>
  void RunPhase(const PhaseList& list, const char* name);
  void RunStage(FrameStage stage);
  void DestroyPending();
  void DestroyNow(Object& object);
  void DestroyNow(Component& component);
  void Retire(Component& component);
  void FreeRetired();
  void SwitchScene();
  void FlushStores();

  WorldOptions options_;
  BuildSettings build_;
  Device device_;
  SettingsStore settings_;
  PlainSettingsStore plain_settings_;
  Time time_;
  Random random_;
  Resources resources_;
  MainThreadDispatcher dispatcher_;
  RoutineScheduler routines_{time_};
  TimedCalls timed_calls_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Audio> audio_;  // outlives the objects, whose sound sources leave it as they go
  std::unique_ptr<RewardedVideos> ads_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<CredentialStore> credentials_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> by_name_;
  std::uint64_t next_creation_ = 1;

  PhaseList fixed_updates_, updates_, late_updates_;
  std::vector<Handle<Component>> pending_starts_;
  std::vector<Handle<Object>> pending_destroy_objects_;
  std::vector<Handle<Component>> pending_destroy_components_;
  std::vector<std::unique_ptr<Object>> retired_objects_;
  std::vector<std::unique_ptr<Component>> retired_components_;
  std::vector<Handle<Object>> moved_;

  int build_depth_ = 0;
  std::vector<Object*> build_batch_;
  double fixed_accumulator_ = 0;
  std::optional<std::string> pending_scene_;
  std::string scene_name_;
  bool quit_requested_ = false;
  int target_frame_rate_ = 0;
  std::vector<std::function<void()>> stage_handlers_[static_cast<int>(FrameStage::kCount)];
};

}  // namespace platform
