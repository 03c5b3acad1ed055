// The pilot's `monkey SEED SECONDS [with-servers]`: a random player. For so many seconds of game time it taps
// what the screen shows, drags, presses keys and the HUD's buttons, types, drives along the road, goes to other
// scenes and, with the servers of tests/play/monkey.sh, joins the room and now and then loses the web backend or
// the room for a while. Every choice comes from its own random source and the seed (the game's own draws stay
// untouched), so one seed plays one run; each action is logged with its number, so a failure can be found again.
// The run fails on the first error the game logs and on resident memory that keeps growing (monkey_memory.h).

#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/game/game_content.h"
#include "content/pilot/hud_kinds.h"
#include "content/pilot/monkey_memory.h"
#include "content/pilot/monkey_servers.h"
#include "content/pilot/pilot.h"
#include "content/pilot/player_car.h"
#include "content/pilot/room_state.h"
#include "content/scenes/scenes.h"
#include "core/ui/fader_ui.h"
#include "core/ui/menu_button.h"
#include "garage/hub/garage.h"
#include "platform/app/application.h"
#include "platform/device/system_memory.h"
#include "platform/math/number_parse.h"
#include "platform/math/random.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/text/json.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/events/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "world/hud/control_event_handler.h"

namespace talvyn::pilot {

namespace {

constexpr std::string_view kWithServers = "with-servers";
constexpr const char* kFinger = "monkey";  // the name the player's finger is held under
constexpr const char* kLevelObject = "GameControl";

// The keys of a desktop player: pedals, steering, handbrake, gears, starter, and the keys that edit text and
// turn the menu scenes' views.
constexpr std::array kKeys = {"W",     "A", "S",      "D",      "Space",     "Up",   "Down", "Left",
                              "Right", "E", "Return", "Escape", "Backspace", "Home", "End"};

// What a player types: a name, digits, Cyrillic, rich-text tags left open or oversized, blanks, a smiley.
constexpr std::array kTexts = {"Monkey", "12345", "Привет",       "<color=red>", "<size=900>big",
                               "  ",     "a, b",  "ёЁ\U0001F600", "|||&&&",      "<b><i>x"};

// The scenes a player reaches from the garage's menus and the route map.
constexpr std::array kScenes = {"garage",  "garage",  "map",     "way1",         "way2",       "way3",  "way4",
                                "way5",    "way6",    "way7",    "way8",         "way9",       "way10", "way11",
                                "way13",   "way14",   "way15",   "way16",        "way17",      "way18", "way19",
                                "polygon", "polygon", "factory", "drift_garage", "dynamometer"};

enum class Act { kTap, kDrag, kKey, kType, kHud, kDrive, kIdle, kScene, kRoom, kServer };

struct Weighted {
  Act act;
  int weight;  // how often it is chosen among those that can be done
};

constexpr std::array kActs = {
    Weighted{Act::kTap, 30}, Weighted{Act::kDrag, 5},   Weighted{Act::kKey, 14}, Weighted{Act::kType, 3},
    Weighted{Act::kHud, 14}, Weighted{Act::kDrive, 8},  Weighted{Act::kIdle, 6}, Weighted{Act::kScene, 5},
    Weighted{Act::kRoom, 6}, Weighted{Act::kServer, 4},
};

constexpr float kLongestHold = 2.5f;         // s a key, finger or HUD button is held at most
constexpr float kLongestIdle = 4;            // s
constexpr float kLongestDrive = 12;          // s of following the road
constexpr float kLongestLoss = 40;           // s a server stays away at most
constexpr double kLongestServerAnswer = 30;  // s of wall time the harness may take to stop or start a server
constexpr double kLongestRoomJoin = 15;      // s of wall time for the room to let the car in
constexpr double kLongestRoomList = 25;      // s of wall time: a backend that came back hears of the room within 20 s
constexpr double kLongestSceneChange = 10;   // s of game time

// An object's path from its root, for the log.
std::string PathOf(const platform::Object& object) {
  std::string path = object.name();
  for (const platform::Transform* up = object.transform().parent(); up; up = up->parent()) {
    path.insert(0, up->object().name() + "/");
  }
  return path;
}

// The interface objects that a finger can reach and that answer one: with `dragged`, those that take a drag.
std::vector<platform::Object*> ReachableWidgets(platform::World& world, bool dragged) {
  std::vector<platform::Object*> found;
  const platform::PointerDriver pointer(world);
  for (platform::Component* component : world.FindObjectsOfType<platform::Component>()) {
    if (!component->isActiveAndEnabled()) continue;
    const bool answers = dragged ? dynamic_cast<platform::DragHandler*>(component) != nullptr
                                 : dynamic_cast<platform::PointerClickHandler*>(component) != nullptr ||
                                       dynamic_cast<platform::PointerDownHandler*>(component) != nullptr;
    platform::Object& object = component->object();
    if (!answers || !object.GetComponent<platform::RectTransform>()) continue;
    if (!found.empty() && found.back() == &object) continue;  // another handler on the same object
    if (pointer.ReachablePoint(object)) found.push_back(&object);
  }
  return found;
}

std::vector<ControlEventHandler*> ActiveHudElements(platform::World& world) {
  std::vector<ControlEventHandler*> found;
  for (ControlEventHandler* element : world.FindObjectsOfType<ControlEventHandler>()) {
    if (element->active && !HudKindName(element->eType).empty()) found.push_back(element);
  }
  return found;
}

std::string Number(double value) { return std::to_string(value); }

}  // namespace

class Pilot::RandomPlayer {
 public:
  RandomPlayer(Pilot& pilot, std::uint64_t seed, bool with_servers)
      : pilot_(pilot), world_(pilot.app_.world()), random_(seed), seed_(seed), with_servers_(with_servers) {
    // A tap on the menu's way out ends the game; the player starts it again.
    world_.device().SetQuitHandler([this] { quit_asked_ = true; });
    errors_seen_ = pilot_.LoggedErrors().size();
  }
  ~RandomPlayer() {
    platform::World& world = world_;
    world_.device().SetQuitHandler([&world] { world.RequestQuit(); });
  }
  RandomPlayer(const RandomPlayer&) = delete;
  RandomPlayer& operator=(const RandomPlayer&) = delete;

  void Play(double seconds) {
    std::clog << "monkey: seed " << seed_ << ", " << seconds << " s of play"
              << (with_servers_ ? ", with the backend and the room" : "") << std::endl;
    began_ = Now();
    while (Now() - began_ < seconds) {
      ++step_;
      Do(Choose());
      if (quit_asked_) StartAgain();
      if (lost_ && Now() >= lost_until_) Restore();
      CheckErrors();
      memory_.push_back({Now() - began_, platform::ResidentMemoryKb()});
    }
    if (lost_) Restore();
    CheckErrors();
    JudgeMemoryOf(seconds);
  }

 private:
  double Now() const { return world_.time().realtimeSinceStartup; }

  // --- Choosing ---

  bool CanDo(Act act) {
    switch (act) {
      case Act::kHud:
        return !ActiveHudElements(world_).empty();
      case Act::kDrive:  // in a level (a highway, the test ground, a mission, a room), not on the garage's stand
        return world_.Find(kLevelObject) && PlayerCarController(world_) != nullptr;
      case Act::kRoom:
        return with_servers_ && !InRoom();
      case Act::kServer:
        return with_servers_ && !lost_;
      default:
        return true;
    }
  }

  Act Choose() {
    std::vector<Weighted> open;
    int total = 0;
    for (const Weighted& weighted : kActs) {
      if (!CanDo(weighted.act)) continue;
      open.push_back(weighted);
      total += weighted.weight;
    }
    int draw = random_.Range(0, total);
    for (const Weighted& weighted : open) {
      if ((draw -= weighted.weight) < 0) return weighted.act;
    }
    return Act::kIdle;
  }

  void Do(Act act) {
    switch (act) {
      case Act::kTap:
        return TapWidget();
      case Act::kDrag:
        return DragWidget();
      case Act::kKey:
        return PressKey();
      case Act::kType:
        return TypeText();
      case Act::kHud:
        return PressHud();
      case Act::kDrive:
        return Drive();
      case Act::kIdle:
        return Idle();
      case Act::kScene:
        return ChangeScene();
      case Act::kRoom:
        return JoinRoom();
      case Act::kServer:
        return Lose();
    }
  }

  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(random_.Range(0, static_cast<int>(choices.size())))];
  }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& choices) {
    return choices[static_cast<std::size_t>(random_.Range(0, static_cast<int>(N)))];
  }

  // --- Acting ---

  void TapWidget() {
    const std::vector<platform::Object*> widgets = ReachableWidgets(world_, false);
    if (widgets.empty()) return Note("tap: nothing to tap");
    platform::Object& widget = *Pick(widgets);
    const float hold = random_.Value() < 0.8f ? 0 : random_.Range(0.1f, kLongestHold);
    Note("tap " + PathOf(widget) + (hold > 0 ? ", held " + Number(hold) + " s" : ""));
    const std::optional<glm::vec2> point = platform::PointerDriver(world_).ReachablePoint(widget);
    pilot_.PutFingerDown(*point, kFinger);
    Run(hold);
    pilot_.LiftFinger(kFinger);
  }

  void DragWidget() {
    const std::vector<platform::Object*> widgets = ReachableWidgets(world_, true);
    if (widgets.empty()) return Note("drag: nothing to drag");
    platform::Object& widget = *Pick(widgets);
    constexpr float kFarthest = 400;  // px
    const float dx = random_.Range(-kFarthest, kFarthest), dy = random_.Range(-kFarthest, kFarthest);
    Note("drag " + PathOf(widget) + " by " + Number(dx) + ", " + Number(dy));
    pilot_.PutFingerDown(*platform::PointerDriver(world_).ReachablePoint(widget), kFinger);
    pilot_.Drag(Step{0, "drag", {kFinger, Number(dx), Number(dy)}});
    pilot_.LiftFinger(kFinger);
  }

  void PressKey() {
    const std::string key = Pick(kKeys);
    const float hold = random_.Range(0.0f, kLongestHold);
    Note("key " + key + " held " + Number(hold) + " s");
    pilot_.KeyDown(Step{0, "key-down", {key}});
    Run(hold);
    pilot_.KeyUp(Step{0, "key-up", {key}});
  }

  void TypeText() {
    const std::string text = Pick(kTexts);
    Note("type \"" + text + "\"");
    pilot_.Type(Step{0, "type", {text}});
  }

  void PressHud() {
    const std::string kind(HudKindName(Pick(ActiveHudElements(world_))->eType));
    const float hold = random_.Range(0.0f, kLongestHold);
    Note("HUD " + kind + " held " + Number(hold) + " s");
    if (!Attempt([&] { pilot_.HudPress(Step{0, "hud-press", {kind}}); })) return;
    Run(hold);
    pilot_.HudRelease(Step{0, "hud-release", {kind}});
  }

  void Drive() {
    const float kmh = random_.Range(20.0f, 140.0f), seconds = random_.Range(2.0f, kLongestDrive);
    Note("follow the road at " + Number(kmh) + " km/h for " + Number(seconds) + " s");
    Attempt([&] { pilot_.FollowRoad(Step{0, "follow-road", {Number(kmh), Number(seconds)}}); });
  }

  void Idle() {
    const float seconds = random_.Range(0.2f, kLongestIdle);
    Note("wait " + Number(seconds) + " s");
    Run(seconds);
  }

  // From a room the way out leads through the garage, which leaves the room and its mode behind.
  void ChangeScene() {
    const std::string scene = Pick(kScenes);
    Note("go to " + scene);
    if (InRoom() && scene != content::kGarageSceneName) GoTo(content::kGarageSceneName);
    GoTo(scene);
  }

  // Through the scene's fader where it has one, as the menus go; straight otherwise, as the console does.
  void GoTo(const std::string& scene) {
    if (!world_.resources().FindScene(scene)) return Note("the game has no scene " + scene);
    if (auto* fader = world_.Find<FaderUI>(FaderUI::kObjectName)) {
      fader->FadeOut(scene);
    } else {
      world_.LoadScene(scene);
    }
    // The fade runs first, so a scene that is left for itself has loaded anew once its name is back.
    constexpr double kFade = 0.3;  // s: a little more than the fader's
    pilot_.Frames(kFade);
    for (double waited = kFade; world_.sceneName() != scene; waited += kFrameSeconds) {
      if (waited > kLongestSceneChange) return Note("the scene " + scene + " did not come");
      pilot_.Frames(kFrameSeconds);
    }
    pilot_.Frames(kFrameSeconds);
  }

  void StartAgain() {
    quit_asked_ = false;
    Note("the game was quit: started again");
    world_.LoadScene(content::kFirstScene);
    pilot_.Frames(kFrameSeconds);
    pilot_.FramesUntilScene(content::kGarageSceneName);
  }

  // The menus' way into the room: an account first where there is none, then the room list and the room.
  void JoinRoom() {
    Note("join the room");
    GoTo(content::kGarageSceneName);
    const bool joined = Attempt([&] {
      pilot_.Click(Step{0, "click", {"online"}});
      pilot_.RealFrames(2);
      if (Page() == "OnlineAccountCreate") CreateAccount();
      pilot_.Click(Step{0, "click", {"showservers"}});
      AwaitReal([&] { return !RoomState(world_)["list"].empty(); }, kLongestRoomList, "the room list");
      pilot_.Tap(Step{0, "tap", {"RoomEntry"}});
      pilot_.Click(Step{0, "click", {"connect_room"}});
      AwaitReal([&] { return InRoom(); }, kLongestRoomJoin, "the room");
    });
    if (joined) Note("in the room");
  }

  void CreateAccount() {
    const std::string name = "Monkey" + std::to_string(seed_ % 1000) + "n" + std::to_string(++accounts_);
    Note("make the account " + name);
    const std::pair<const char*, std::string> fields[] = {{"mUsername", name}, {"mPassword", name + "-pass"}};
    for (const auto& [field, text] : fields) {
      pilot_.Tap(Step{0, "tap", {field}});
      pilot_.KeyDown(Step{0, "key-down", {"End"}});
      pilot_.KeyUp(Step{0, "key-up", {"End"}});
      constexpr int kLongestPrefill = 16;  // characters a field may hold already
      for (int i = 0; i < kLongestPrefill; ++i) {
        pilot_.KeyDown(Step{0, "key-down", {"Backspace"}});
        pilot_.KeyUp(Step{0, "key-up", {"Backspace"}});
      }
      pilot_.Type(Step{0, "type", {text}});
    }
    pilot_.Click(Step{0, "click", {"create_account"}});
    AwaitReal([&] { return Page() == "Online"; }, kLongestServerAnswer, "the account");
  }

  void Lose() {
    const Server server = random_.Value() < 0.5f ? Server::kBackend : Server::kRoom;
    const float seconds = random_.Range(2.0f, kLongestLoss);
    Note(std::string("lose the ") + ServerName(server) + " for " + Number(seconds) + " s");
    Switch(server, true);
    lost_ = server;
    lost_until_ = Now() + seconds;
  }

  // The lost server comes back once its time is up; until then the player plays on without it.
  void Restore() {
    Note(std::string("the ") + ServerName(*lost_) + " is back");
    Switch(*lost_, false);
    lost_.reset();
  }

  void Switch(Server server, bool lost) {
    servers_.Ask(server, lost);
    const std::string what = std::string("the harness to ") + (lost ? "stop" : "start") + " the " + ServerName(server);
    AwaitReal([&] { return servers_.Done(server, lost); }, kLongestServerAnswer, what, true);
  }

  // --- Time ---

  bool InRoom() { return RoomState(world_)["in_room"].get<bool>(); }

  std::string Page() {
    const auto* hub = world_.Find<garage>(garage::kObjectName);
    return hub ? std::string(GarageModeName(hub->mode)) : std::string();
  }

  // Online, what the servers answer comes in real time, so the frames are paced by the wall clock.
  void Run(double seconds) {
    if (seconds <= 0) return;
    if (with_servers_ && (InRoom() || Page().starts_with("Online"))) {
      pilot_.RealFrames(seconds);
    } else {
      pilot_.Frames(seconds);
    }
  }

  // Plays frames in real time until `done` holds; gives up after `within` s, and with `must` fails the run.
  template <class Done>
  void AwaitReal(Done done, double within, const std::string& what, bool must = false) {
    for (double waited = 0; !done(); waited += kFrameSeconds) {
      if (waited > within) {
        const std::string message = "waited " + Number(within) + " s for " + what + " in vain";
        if (must) throw std::runtime_error(message);
        throw GaveUp(message);
      }
      pilot_.RealFrames(kFrameSeconds);
    }
  }

  // --- Watching ---

  // A player's attempt that the screen did not allow (a button that is not there, a room that does not answer):
  // logged, and the run goes on. Whatever the game logs as an error still fails it.
  struct GaveUp : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  template <class Steps>
  bool Attempt(Steps steps) {
    try {
      steps();
      return true;
    } catch (const std::runtime_error& failure) {
      if (std::string_view(failure.what()) == "the game ended") throw;
      Note(std::string("  gave up: ") + failure.what());
      return false;
    }
  }

  void Note(const std::string& what) {
    const std::string page = Page();
    std::clog << "monkey " << step_ << " at " << static_cast<int>(Now() - began_) << " s in " << world_.sceneName()
              << (page.empty() ? "" : "/" + page) << ": " << what << std::endl;
  }

  void CheckErrors() {
    const std::vector<std::string> lines = pilot_.LoggedErrors();
    if (lines.size() == errors_seen_) return;
    throw std::runtime_error("seed " + std::to_string(seed_) + ", action " + std::to_string(step_) +
                             ": the game logged an error: " + lines[errors_seen_]);
  }

  void JudgeMemoryOf(double seconds) {
    const std::optional<MemoryVerdict> verdict = JudgeMemory(memory_, seconds);
    std::clog << "monkey: " << step_ << " actions in " << static_cast<int>(Now() - began_) << " s; "
              << (verdict ? verdict->Describe() : std::string("too short a run to judge the memory")) << std::endl;
    if (verdict && !verdict->steady()) {
      throw std::runtime_error("seed " + std::to_string(seed_) + ": memory kept growing: " + verdict->Describe());
    }
  }

  Pilot& pilot_;
  platform::World& world_;
  platform::Random random_;
  std::uint64_t seed_;
  bool with_servers_;
  ServerSwitch servers_;
  bool quit_asked_ = false;
  std::size_t errors_seen_ = 0;
  int step_ = 0;
  int accounts_ = 0;
  double began_ = 0;  // s of game time
  std::optional<Server> lost_;
  double lost_until_ = 0;  // s of game time
  std::vector<MemorySample> memory_;
};

void Pilot::Monkey(const Step& step) {
  const std::optional<double> seed = platform::ParseDouble(step.arguments[0]);
  const std::optional<double> seconds = platform::ParseDouble(step.arguments[1]);
  if (!seed || *seed < 0 || *seed != std::floor(*seed)) throw std::runtime_error("the seed is a whole number");
  if (!seconds || *seconds <= 0) throw std::runtime_error("\"" + step.arguments[1] + "\" is not a number of seconds");
  const bool with_servers = step.arguments.size() > 2;
  if (with_servers && step.arguments[2] != kWithServers) {
    throw std::runtime_error("the third word is \"with-servers\" or nothing");
  }
  RandomPlayer(*this, static_cast<std::uint64_t>(*seed), with_servers).Play(*seconds);
}

}  // namespace talvyn::pilot
