/*
 * Plays a script against the running game: `Run` finds the handler for a step's verb, calls it,
 * and turns the first exception into an error line that ends the run. Handlers that act on the
 * game feed input or ask for a scene, then advance the application themselves, so the game has
 * taken in one step before the next begins. Time passes through `Frames`, with a fixed game step,
 * or `RealFrames`, paced by the wall clock. Steps share the held fingers, the mark and the logged
 * errors, so a `press` must come before the `drag` or `release` that names the same path.
 */
#include "content/pilot/pilot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <thread>

#include "content/game/game_content.h"
#include "content/pilot/gates_state.h"
#include "content/pilot/mission_state.h"
#include "content/pilot/on_foot_state.h"
#include "content/pilot/player_car.h"
#include "content/pilot/room_state.h"
#include "content/pilot/state_check.h"
#include "content/scenes/scenes.h"
#include "core/ui/fader_ui.h"
#include "core/ui/menu_button.h"
#include "core/ui/page_switch.h"
#include "garage/hub/garage.h"
#include "platform/app/application.h"
#include "platform/device/system_memory.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/math/number_parse.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "platform/text/json.h"
#include "platform/ui/events/pointer_driver.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/missions/mission_menu.h"
#include "world/traffic/kor_traffic_car.h"

namespace talvyn::pilot {

namespace {

// A step that cannot be done; the run stops with its line.
struct StepFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr int kDragSteps = 4;  // a drag moves in this many frames, so widgets see a path

// Zero is accepted and makes a wait of no frames; a negative number stops the step.
double Seconds(const std::string& text) {
  const std::optional<double> value = platform::ParseDouble(text);
  if (!value || *value < 0) throw StepFailure("\"" + text + "\" is not a number of seconds");
  return *value;
}

// Unlike `Seconds`, this lets negative numbers through, because a drag can go either way along
// each axis.
float Pixels(const std::string& text) {
  const std::optional<double> value = platform::ParseDouble(text);
  if (!value) throw StepFailure("\"" + text + "\" is not a number of pixels");
  return static_cast<float>(*value);
}

// Text that does not parse becomes an empty object, so one unreadable store does not keep the rest
// of the state from being reported.
platform::Json StoreAsJson(const std::string& text) {
  std::optional<platform::Json> parsed = platform::ParseJson(text);
  return parsed ? std::move(*parsed) : platform::Json::object();
}

// The player's car as `state` shows it; null without one.
platform::Json CarState(platform::World& world) {
  AxisCarController* car = PlayerCarController(world);
  if (!car) return nullptr;
  const platform::Transform& pose = car->transform();
  const glm::vec3 at = pose.position();
  // A car lacking a rigidbody or a drivetrain is still reported, with zeros in those fields, so a
  // zero speed or gear can also mean that the component is absent.
  auto* body = car->GetComponent<platform::Rigidbody>();
  auto* drivetrain = car->GetComponent<Drivetrain>();
  // 3600 s in an hour over 1000 m in a kilometre: 10 m/s is shown as 36 km/h. The speed is the
  // length of the whole velocity, so it is never negative, even in reverse, and a falling car has
  // one too.
  constexpr float kKmhPerMetrePerSecond = 3.6f;
  return {{"name", car->object().name()},
          {"position", {at.x, at.y, at.z}},
          {"up_y", pose.up().y},
          {"speed_kmh", body ? glm::length(body->velocity()) * kKmhPerMetrePerSecond : 0.0f},
          {"rpm", drivetrain ? drivetrain->rpm : 0.0f},
          {"gear", drivetrain ? drivetrain->gear : 0},
          {"steering", car->steering}};
}

// The garage's page by its mode's name; none outside the garage.
std::optional<std::string> PageName(platform::World& world) {
  const auto* hub = world.Find<garage>(garage::kObjectName);
  if (!hub) return std::nullopt;
  return std::string(GarageModeName(hub->mode));
}

// Outside the garage the page is a JSON null, which a script can tell apart from a page's name.
platform::Json PageJson(platform::World& world) {
  const std::optional<std::string> page = PageName(world);
  return page ? platform::Json(*page) : platform::Json(nullptr);
}

// A menu scene's page is sliding: the garage's, or a mission menu's.
bool MenuPageSliding(platform::World& world) {
  // The first of these objects that is found answers for the scene, and the later names are not
  // tried.
  for (const char* hub : {garage::kObjectName, factory::kObjectName, Drift::kObjectName}) {
    if (const auto* pages = world.Find<PageSwitchSource>(hub)) return pages->modeSwitch().switching_mode;
  }
  // A scene with none of these menus counts as settled, so `WaitForPage` returns there without
  // running a frame.
  return false;
}

constexpr const char* kClickFinger = "click";  // the finger a `click` holds down for its frame

// The longest an `expect-state` may wait for its value, s of game time.
constexpr double kLongestStateWait = 600;

}  // namespace

// The error lines logged while the pilot runs, for `state`. The threads beside the main one (the stores' writer,
// the transport) log too.
class Pilot::ErrorLines : public platform::log::Sink {
 public:
  ErrorLines() : scope_(*this) {}
  void Receive(platform::log::Level level, std::string_view line) override {
    if (level != platform::log::Level::kError) return;
    const std::lock_guard<std::mutex> lock(mutex_);
    // The line is copied into a string of its own, since the view may not outlive this call.
    lines_.emplace_back(line);
  }
  // Returns a copy made under the lock, so the caller can walk through it while other threads go
  // on adding lines.
  std::vector<std::string> lines() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  // Must stay the last member: it is then constructed after the mutex and the list and destroyed
  // before them, so a line that arrives during its lifetime finds both alive.
  platform::log::ScopedSink scope_;
};

Pilot::Pilot(platform::Application& app, std::ostream& out)
    : app_(app), out_(out), errors_(std::make_unique<ErrorLines>()) {
  // Frames run undrawn by default; `shot` and `measure` turn drawing on for their own frames and
  // off again.
  app_.SetDrawing(false);
}

// Defined here and not in the header, because destroying the `unique_ptr` needs the full
// definition of `ErrorLines`, which the header only declares.
Pilot::~Pilot() = default;

std::vector<std::string> Pilot::LoggedErrors() const { return errors_->lines(); }

// The table is built once, on the first call. A new verb needs an entry here as well as a place in
// the script's grammar; without the entry `at` throws, and `Run` reports that as a failure of the
// step.
Pilot::Handler Pilot::HandlerOf(const std::string& verb) {
  static const std::map<std::string, Handler, std::less<>> kHandlers = {
      {"store", &Pilot::Store},
      {"plain-store", &Pilot::PlainStore},
      {"start", &Pilot::StartGame},
      {"wait", &Pilot::Wait},
      {"wait-real", &Pilot::WaitReal},
      {"click", &Pilot::Click},
      {"tap", &Pilot::Tap},
      {"tap-handle", &Pilot::TapHandle},
      {"press", &Pilot::Press},
      {"release", &Pilot::Release},
      {"drag", &Pilot::Drag},
      {"hud-press", &Pilot::HudPress},
      {"hud-release", &Pilot::HudRelease},
      {"key-down", &Pilot::KeyDown},
      {"key-up", &Pilot::KeyUp},
      {"type", &Pilot::Type},
      {"follow-road", &Pilot::FollowRoad},
      {"drive-to", &Pilot::DriveTo},
      {"chase", &Pilot::Chase},
      {"shot", &Pilot::Shot},
      {"measure", &Pilot::Measure},
      {"state", &Pilot::State},
      {"expect-scene", &Pilot::ExpectScene},
      {"expect-page", &Pilot::ExpectPage},
      {"expect-text", &Pilot::ExpectText},
      {"expect-state", &Pilot::ExpectState},
      {"expect-state-real", &Pilot::ExpectStateReal},
      {"mark", &Pilot::Mark},
      {"monkey", &Pilot::Monkey},
      {"share", &Pilot::Share},
      {"expect-shared", &Pilot::ExpectShared},
  };
  return kHandlers.at(verb);  // the script's grammar knows only these verbs
}

// Steps run strictly in order and nothing is undone after a failure. Catching `std::exception`
// covers `StepFailure`, the plain `runtime_error` of the driving steps and errors from libraries
// alike. `error` is left untouched when all steps succeed.
int Pilot::Run(const std::vector<Step>& steps, std::string& error) {
  for (const Step& step : steps) {
    try {
      (this->*HandlerOf(step.verb))(step);
    } catch (const std::exception& failure) {
      error = "line " + std::to_string(step.line) + ": " + step.verb + ": " + failure.what();
      return 1;
    }
  }
  return 0;
}

// --- Frames ---

void Pilot::Frames(double seconds) {
  // Rounds to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is one and 0.005 s is none.
  // Passing `kFrameSeconds` gives exactly one frame, which the other methods rely on.
  const int frames = static_cast<int>(std::lround(seconds / kFrameSeconds));
  for (int i = 0; i < frames; ++i) {
    if (!app_.Step(kFrameSeconds)) throw StepFailure("the game ended");
  }
}

void Pilot::RealFrames(double seconds) {
  using Clock = std::chrono::steady_clock;
  // The end is fixed before the first frame, so slow frames make for fewer of them and not for a
  // longer wait. Zero seconds runs none.
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  Clock::time_point last = Clock::now();
  while (Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
    const Clock::time_point now = Clock::now();
    // The game advances by the time that really went by, including any oversleep and the work of
    // the previous frame, so game time keeps level with the wall clock.
    if (!app_.Step(std::chrono::duration<float>(now - last).count())) throw StepFailure("the game ended");
    last = now;
  }
}

// --- Stores and scenes ---

void Pilot::Store(const Step& step) {
  // No frame is run here, so a script can fill the stores before `start` loads the first scene.
  if (!app_.world().settings().SetJson(step.arguments[0], step.arguments[1])) {
    throw StepFailure("\"" + step.arguments[1] + "\" is not a value a store can hold");
  }
}

void Pilot::PlainStore(const Step& step) {
  if (!app_.world().plainSettings().SetJson(step.arguments[0], step.arguments[1])) {
    throw StepFailure("\"" + step.arguments[1] + "\" is not a value a store can hold");
  }
}

// Runs frames until the scene `name` has loaded.
void Pilot::FramesUntilScene(const std::string& name) {
  constexpr double kLongestLoad = 10;  // s of game time a scene change may take
  // The time is counted in game frames, about 600 before it gives up, so a slow machine does not
  // cause a failure. If the scene is already the current one, only the frame after the loop runs.
  for (double waited = 0; app_.world().sceneName() != name; waited += kFrameSeconds) {
    if (waited > kLongestLoad) throw StepFailure("the scene \"" + name + "\" did not come");
    Frames(kFrameSeconds);
  }
  Frames(kFrameSeconds);  // the new scene's components start in its first frame
}

// The game starts in its first scene, which goes on to the garage; a named scene is then reached the way a
// player leaves the garage, through its fader.
void Pilot::StartGame(const Step& step) {
  platform::World& world = app_.world();
  const std::string scene = step.arguments.empty() ? content::kGarageSceneName : step.arguments[0];
  // Checked before anything loads, so a misspelt name fails at once and not after the wait for a
  // scene that cannot come.
  if (!world.resources().FindScene(scene)) throw StepFailure("the game has no scene \"" + scene + "\"");
  const bool whole_game =
      world.resources().FindScene(content::kFirstScene) && world.resources().FindScene(content::kGarageSceneName);
  if (!whole_game) {  // a test world of a few scenes: straight into the one named
    world.LoadScene(scene);
    Frames(kFrameSeconds);
    return;
  }
  world.LoadScene(content::kFirstScene);
  Frames(kFrameSeconds);  // the scene loads at the end of the frame
  FramesUntilScene(content::kGarageSceneName);
  if (scene == content::kGarageSceneName) return;
  // Looked up only now, when the garage is the current scene and has had its first frame.
  auto* fader = world.Find<FaderUI>(FaderUI::kObjectName);
  if (!fader) throw StepFailure("the garage has no fader to leave by");
  fader->FadeOut(scene);
  // The fade counts towards the time this wait allows for the scene to come.
  FramesUntilScene(scene);
}

void Pilot::Wait(const Step& step) { Frames(Seconds(step.arguments[0])); }

void Pilot::WaitReal(const Step& step) { RealFrames(Seconds(step.arguments[0])); }

void Pilot::ExpectScene(const Step& step) {
  const std::string& scene = app_.world().sceneName();
  // Compares the name exactly and at once; a scene still on its way needs a `wait` before this
  // step.
  if (scene != step.arguments[0]) throw StepFailure("the scene is \"" + scene + "\"");
}

// --- Pointers ---

platform::Object& Pilot::VisibleInterfaceObject(const std::string& path) {
  // The `RectTransform` is what marks an interface object, so an object of the 3D scene is refused
  // even when its path matches. Whether something covers the object is left to `Press` to find
  // out.
  platform::Object* object = app_.world().Find(path);
  if (!object || !object->GetComponent<platform::RectTransform>()) {
    throw StepFailure("no visible interface object \"" + path + "\"");
  }
  return *object;
}

// A finger's number is its index in `held_fingers_`. If two fingers were put down on the same
// path, the lower number is the one found.
int Pilot::FingerFor(const std::string& path) {
  auto held = std::find(held_fingers_.begin(), held_fingers_.end(), path);
  if (held == held_fingers_.end()) throw StepFailure("no finger is down on \"" + path + "\"");
  return static_cast<int>(held - held_fingers_.begin());
}

void Pilot::PutFingerDown(glm::vec2 point, const std::string& held_as) {
  auto free = std::find(held_fingers_.begin(), held_fingers_.end(), std::string());
  // A cleared slot is a free finger, and the lowest one is reused: with slots 0 and 2 held the new
  // finger is 1, with 0 and 1 held the list grows and it is 2. The number is taken before the list
  // grows, because growing can invalidate the iterator.
  const int finger = static_cast<int>(free - held_fingers_.begin());
  if (free == held_fingers_.end()) held_fingers_.emplace_back();
  held_fingers_[static_cast<std::size_t>(finger)] = held_as;
  app_.world().input().Feed(platform::InputEvent::FingerDown(finger, point));
  // One frame lets the game take in the touch before the next event is fed.
  Frames(kFrameSeconds);
}

void Pilot::Press(const Step& step) {
  platform::Object& object = VisibleInterfaceObject(step.arguments[0]);
  // Asks for a point where a pointer would really reach the object, so a script cannot press what
  // a player could not.
  const std::optional<glm::vec2> point = platform::PointerDriver(app_.world()).ReachablePoint(object);
  if (!point) throw StepFailure("\"" + step.arguments[0] + "\" is off the screen or covered");
  PutFingerDown(*point, step.arguments[0]);
}

void Pilot::LiftFinger(const std::string& held_as) {
  const int finger = FingerFor(held_as);
  platform::Input& input = app_.world().input();
  // The finger goes up where the input last had it, which after a drag is the drag's end; the
  // origin is used only if the input holds no such touch.
  glm::vec2 at{0};
  for (const platform::Touch& touch : input.touches()) {
    if (touch.fingerId == finger) at = touch.position;
  }
  input.Feed(platform::InputEvent::FingerUp(finger, at));
  // The slot is cleared and not erased, because erasing it would shift the numbers of the fingers
  // still held after it.
  held_fingers_[static_cast<std::size_t>(finger)].clear();
  Frames(kFrameSeconds);
}

void Pilot::Release(const Step& step) { LiftFinger(step.arguments[0]); }

void Pilot::Tap(const Step& step) {
  // The finger is down for one frame and up in the next; `Release` finds it again by the same
  // path.
  Press(step);
  Release(step);
}

void Pilot::TapHandle(const Step& step) {
  platform::Object* handle = LockHandle(app_.world(), step.arguments[0]);
  if (!handle) throw StepFailure("no lock with a handle stands in \"" + step.arguments[0] + "\"");
  const std::optional<glm::vec2> point = platform::PointerDriver(app_.world()).ReachablePoint(*handle);
  if (!point)
    throw StepFailure("the lock handle of \"" + step.arguments[0] + "\" is hidden, off the screen or covered");
  // The handle is held under the same name as a click's finger. Both steps lift it before they
  // end, so the name is free again for the next one.
  PutFingerDown(*point, kClickFinger);
  LiftFinger(kClickFinger);
}

void Pilot::Drag(const Step& step) {
  const int finger = FingerFor(step.arguments[0]);
  const glm::vec2 delta(Pixels(step.arguments[1]), Pixels(step.arguments[2]));
  platform::Input& input = app_.world().input();
  glm::vec2 at{0};
  // The starting point is read once, before any movement, and each later point is worked out from
  // it, so the steps do not add up rounding errors.
  for (const platform::Touch& touch : input.touches()) {
    if (touch.fingerId == finger) at = touch.position;
  }
  for (int i = 1; i <= kDragSteps; ++i) {
    // A drag of 100 pixels visits 25, 50, 75 and 100. The cast matters: in whole numbers the
    // fraction would be 0 until the last step. The finger stays down afterwards, until a
    // `release`.
    input.Feed(platform::InputEvent::FingerMove(finger, at + delta * (static_cast<float>(i) / kDragSteps)));
    Frames(kFrameSeconds);
  }
}

// A menu's page slide is let finish: a player taps what the settled page shows.
void Pilot::WaitForPage() {
  constexpr double kLongestFade = 2;  // s
  // Running out of time is not a failure here: the caller goes on, and its own check of the button
  // or the page decides.
  for (double waited = 0; waited < kLongestFade; waited += kFrameSeconds) {
    if (!MenuPageSliding(app_.world())) return;
    Frames(kFrameSeconds);
  }
}

void Pilot::Click(const Step& step) {
  // Must come before the search, since a button on a sliding page may be out of reach now and
  // within reach once it rests.
  WaitForPage();
  const std::string& command = step.arguments[0];
  bool seen = false;
  // Several buttons may send the same command; the first that can be reached is tapped. `seen`
  // remembers whether one existed at all, which picks the message below.
  for (MenuButton* button : app_.world().FindObjectsOfType<MenuButton>()) {
    if (button->command != command) continue;
    seen = true;
    if (const std::optional<glm::vec2> point = platform::PointerDriver(app_.world()).ReachablePoint(button->object())) {
      PutFingerDown(*point, kClickFinger);
      LiftFinger(kClickFinger);
      WaitForPage();  // the page the tap leads to has settled before the next step
      // Leaving here also matters for the list being walked: the frames just run may have changed
      // the scene, so its button pointers are not used again.
      return;
    }
  }
  throw StepFailure(seen ? "every menu button that sends \"" + command + "\" is off the screen or covered"
                         : "no visible menu button sends \"" + command + "\"");
}

// --- Keys ---

void Pilot::KeyDown(const Step& step) {
  // The key stays down over the following steps until a `key-up` names it.
  app_.world().input().Feed(platform::InputEvent::KeyDown(step.arguments[0]));
  Frames(kFrameSeconds);
}

void Pilot::KeyUp(const Step& step) {
  app_.world().input().Feed(platform::InputEvent::KeyUp(step.arguments[0]));
  Frames(kFrameSeconds);
}

void Pilot::Type(const Step& step) {
  app_.world().input().Feed(platform::InputEvent::Text(step.arguments[0]));
  Frames(kFrameSeconds);
}

// --- Looking ---

void Pilot::Shot(const Step& step) {
  // Drawing is on for a single frame, and that frame is the picture saved below.
  app_.SetDrawing(true);
  Frames(kFrameSeconds);
  app_.SetDrawing(false);
  if (!app_.renderer().SaveScreenshot(step.arguments[0])) throw StepFailure("could not save the picture");
}

void Pilot::Measure(const Step& step) {
  using Clock = std::chrono::steady_clock;
  // The argument is game time: 2 s is 120 frames, however long they take. A `wall_seconds` below 2
  // then means the game ran faster than real time.
  const int frames = static_cast<int>(std::lround(Seconds(step.arguments[0]) / kFrameSeconds));
  app_.SetDrawing(true);
  double worst = 0, total = 0;
  int draw_calls = 0, triangles = 0;
  for (int i = 0; i < frames; ++i) {
    const Clock::time_point begin = Clock::now();
    const bool going = app_.Step(kFrameSeconds);
    const double took = std::chrono::duration<double>(Clock::now() - begin).count();
    worst = std::max(worst, took);
    total += took;
    // Overwritten each frame, so the draw calls and triangles printed are those of the last frame
    // run, while the times cover them all.
    draw_calls = app_.renderer().stats().drawCalls;
    triangles = app_.renderer().stats().triangles;
    if (!going) break;
  }
  app_.SetDrawing(false);
  platform::Json line{{"frames", frames},
                      {"wall_seconds", total},
                      {"worst_frame_ms", worst * 1000},
                      {"draw_calls", draw_calls},
                      {"triangles", triangles}};
  // `std::endl` flushes, so a program reading the output gets the line at once and not when the
  // run ends.
  out_ << platform::DumpJson(line) << std::endl;
}

// `state` prints this and `expect-state` checks against it, so a value seen in the printed line
// can be looked for in a script. It is built afresh on each call, which `AwaitState` does once per
// frame.
platform::Json Pilot::StateJson() {
  platform::World& world = app_.world();
  return {{"scene", world.sceneName()},
          {"page", PageJson(world)},
          {"car", CarState(world)},
          {"on_foot", DriverOnFoot(world)},
          {"driver", OnFootState(world)},
          {"traffic", world.FindObjectsOfType<talvyn::KorTrafficCar>().size()},
          {"remote_cars", RemoteCarCount(world)},
          {"room", RoomState(world)},
          {"mission", MissionState(world)},
          {"texts", platform::UiSystem::Of(world).VisibleTexts()},
          {"store", StoreAsJson(world.settings().ToJson())},
          {"plain_store", StoreAsJson(world.plainSettings().ToJson())},
          {"errors", errors_->lines()},
          {"objects", world.objectCount()},
          {"memory_kb", platform::ResidentMemoryKb()},
          {"since_mark", SinceMark()}};
}

platform::Json Pilot::SinceMark() {
  if (!mark_) return nullptr;
  // The count is made a signed `long` before subtracting, so a loss shows as a negative number:
  // 480 objects after a mark at 500 gives -20.
  return {{"objects", static_cast<long>(app_.world().objectCount()) - mark_->objects},
          {"memory_kb", platform::ResidentMemoryKb() - mark_->memory_kb}};
}

void Pilot::Mark(const Step& /*step*/) {
  // A later `mark` replaces the earlier one.
  mark_ = Baseline{static_cast<long>(app_.world().objectCount()), platform::ResidentMemoryKb()};
}

void Pilot::State(const Step& /*step*/) { out_ << platform::DumpJson(StateJson()) << std::endl; }

// With a number of seconds the game plays on until the value holds, failing when it has not by then.
void Pilot::ExpectState(const Step& step) { AwaitState(step, &Pilot::Frames); }

// The same, with the frames paced by the wall clock: what a server is to answer arrives in real time.
void Pilot::ExpectStateReal(const Step& step) { AwaitState(step, &Pilot::RealFrames); }

void Pilot::AwaitState(const Step& step, void (Pilot::*frames)(double seconds)) {
  // Without a fourth argument the wait is 0, so the state is checked once and a mismatch fails the
  // step without running a frame.
  const double within = step.arguments.size() > 3 ? Seconds(step.arguments[3]) : 0;
  if (within > kLongestStateWait) throw StepFailure("waits of more than ten minutes are not run");
  // The state is checked before the time is, so a value that already holds passes at once and the
  // last frame's result still counts. `waited` grows by one nominal frame per turn under either
  // pacing; a wait of 1 s is about 60 turns.
  for (double waited = 0;; waited += kFrameSeconds) {
    const platform::Json state = StateJson();
    const std::optional<std::string> mismatch =
        StateMismatch(state, step.arguments[0], step.arguments[1], step.arguments[2]);
    if (!mismatch) return;
    // Where the player's car stood and how it went tells most of why a wait ran out.
    if (waited >= within) throw StepFailure(*mismatch + "; the car: " + platform::DumpJson(state["car"]));
    (this->*frames)(kFrameSeconds);
  }
}

void Pilot::ExpectPage(const Step& step) {
  // A page still sliding in gets its time to settle before its name is compared.
  WaitForPage();
  const std::optional<std::string> page = PageName(app_.world());
  if (!page) throw StepFailure("the scene shows no garage page, not \"" + step.arguments[0] + "\"");
  if (*page != step.arguments[0]) throw StepFailure("the page is \"" + *page + "\"");
}

void Pilot::ExpectText(const Step& step) {
  for (const std::string& text : platform::UiSystem::Of(app_.world()).VisibleTexts()) {
    // Matches any part of a text, with case counting: "lap" is found in "overlap" but not in "Lap
    // 2".
    if (text.find(step.arguments[0]) != std::string::npos) return;
  }
  throw StepFailure("no visible text holds \"" + step.arguments[0] + "\"");
}

}  // namespace talvyn::pilot
