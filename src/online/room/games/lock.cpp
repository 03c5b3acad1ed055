/*
 * Runs a lock's program: steps that lock, unlock, open or close its doors, and commands that end
 * the run, jump back or stop the lock. Switch, called for the key or by DoActionAtPos, starts a
 * run at actionPos_; RunDueSteps then takes the next step once the time of the last is over. The
 * position is kept between runs, so the next switch goes on from there. Online, a local switch
 * tells the room its step, while SetActionPos takes over a position without starting a run.
 */
#include "online/room/games/lock.h"

#include "core/helpers/t4.h"
#include "online/room/games/door.h"
#include "online/room/games/scene_stable_id.h"
#include "online/room/games/screen_handle_ui.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {

constexpr const char* kNetworkManagerName = "TalvynNetworkManager";

// How far each back command moves the position.
int BackSteps(Lock::LockAction action) {
  // Needs the four back commands to have consecutive values: cmdBack3pos, two after cmdBack1pos,
  // gives 3.
  return static_cast<int>(action) - static_cast<int>(Lock::LockAction::cmdBack1pos) + 1;
}

}  // namespace

void Lock::Awake() { SetUniqueId(); }

void Lock::SetUniqueId() { id_ = SceneStableId(transform()); }

double Lock::Now() const { return world().time().time; }

void Lock::Start() {
  // The position starts at 0 when the lock is made; a room's answer may already have moved it.
  if (OnlineMode == LockOnlineMode::Online) {
    if (platform::Object* manager = world().Find(kNetworkManagerName)) {
      networkManager = dynamic_cast<platform::Component*>(manager->GetComponent<RoomLockChannel>());
    }
  }
  CreateHandleUI();
  UpdateHandleLabel();
}

void Lock::CreateHandleUI() {
  platform::World& game = world();
  // The room server's copy of the map has no screen and so no handle template.
  if (!game.resources().FindTemplate(ScreenHandleUI::kTemplate)) return;
  platform::Object* made = game.Instantiate(ScreenHandleUI::kTemplate);
  if (!made) return;
  auto* handle = made->GetComponent<ScreenHandleUI>();
  if (!handle) {
    platform::log::Error("{} carries no ScreenHandleUI", ScreenHandleUI::kTemplate);
    // handleUI is not set on this path, so OnDestroy would not remove the object.
    game.DestroyImmediate(*made);
    return;
  }
  handle->Init(transform(), *this);
  handleUI = handle;
}

void Lock::OnDestroy() {
  if (handleUI) world().DestroyImmediate(handleUI->object());
}

void Lock::Update() {
  // Due steps come before the key, so a press starts its first step in a later frame, once the
  // clock has passed the time Switch notes.
  RunDueSteps();
  if (world().input().GetKeyUp(kSwitchKey)) Switch(false);
}

void Lock::RunDueSteps() {
  // A stop takes no new switch, but the run it came in goes on to its end.
  if (!(isPlaying || (!stopped && CommandDue())) || !(Now() > actionEndTime)) return;
  if (!InProgram(actionPos_)) {
    StopOutsideProgram();
    return;
  }
  commands_in_a_row_ = 0;
  const LockAction first = StepAt(actionPos_);
  if (isCommandAction(first) && !CountCommand()) return;
  DoAction(first);
  actionPos_ += 1;
  // Commands in this loop set the position themselves: at step 3, endAction leads to 4 and
  // cmdBack2pos to 1.
  while (!stopped && CommandDue()) {
    if (!CountCommand()) return;
    DoAction(StepAt(actionPos_));
    UpdateHandleLabel();
  }
  if (!stopped && !InProgram(actionPos_)) StopOutsideProgram();
  UpdateHandleLabel();
}

bool Lock::CountCommand() {
  // A frame's steps end at the first door action they come to, and a sound program passes each of its commands
  // at most once on the way there (the first step's once more, when the way leads back over it).
  commands_in_a_row_ += 1;
  // A program of 4 steps lets 4 commands through; a fifth in the same frame means a loop that
  // would otherwise never leave it.
  if (commands_in_a_row_ <= static_cast<int>(program.size())) return true;
  platform::log::Error("Lock {}: its commands go round in a loop at step {} without a door action; it stops", id_,
                       actionPos_);
  stopped = true;
  EndRun();
  return false;
}

// Unlike CountCommand this does not set `stopped`, so a later switch can run the program from step
// 0.
void Lock::StopOutsideProgram() {
  platform::log::Error("Lock {}: its program of {} steps has no step {}; the run stops and starts over", id_,
                       program.size(), actionPos_);
  EndRun();
  actionPos_ = 0;
}

void Lock::Switch(bool DontRetranslate) {
  platform::log::Info("Lock.Switch");
  const double now = Now();
  if (now - lastActionTime_AntiSpam < kAntiSpamInterval) return;
  lastActionTime_AntiSpam = now;
  if (stopped) return;
  // With start and end equal there is nothing to wait for: the first step is due as soon as the
  // clock moves on.
  actionStartTime = actionEndTime = now;
  isPlaying = true;
  // With DontRetranslate the room is not told; otherwise it gets the step the run starts from,
  // which is not yet done.
  if (OnlineMode != LockOnlineMode::Online || DontRetranslate) return;
  if (auto* channel = dynamic_cast<RoomLockChannel*>(networkManager.get())) {
    channel->SendLockActionToServer(id_, actionPos_);
  }
}

void Lock::DoActionAtPos(int actionPos, bool DontRetranslate) {
  platform::log::Info("DoActionAtPos, actionPos={}", actionPos);
  if (!InProgram(actionPos)) {
    platform::log::Warning("Lock {}: a run was asked from step {}, which its program of {} steps lacks", id_, actionPos,
                           program.size());
    isPlaying = false;
    return;
  }
  // Set first, because Switch starts and sends from actionPos_; it stays set even when Switch
  // turns the run down.
  actionPos_ = actionPos;
  Switch(DontRetranslate);
}

void Lock::SetActionPos(int actionPos) {
  if (!InProgram(actionPos)) {
    platform::log::Warning("Lock {}: the room gave step {}, which its program of {} steps lacks", id_, actionPos,
                           program.size());
    return;
  }
  actionPos_ = actionPos;
}

void Lock::DoAction(LockAction action) {
  Door* first = doors.empty() ? nullptr : doors.front().get();
  switch (action) {
    case LockAction::Unlock:
    case LockAction::Lock:
      for (const platform::Handle<Door>& door : doors) {
        if (door) door->locked = action == LockAction::Lock;
      }
      actionEndTime = actionStartTime;
      break;
    case LockAction::Close:
      // The first door's duration stands for all of them: a Close with a start time of 50 s and
      // 1.0 s to go holds the next step until after 51 s. Without a first door the end time stays
      // as it was.
      if (first) actionEndTime = actionStartTime + first->closing_time;
      for (const platform::Handle<Door>& door : doors) {
        if (door) door->CloseDoor();
      }
      break;
    case LockAction::Open:
      if (first) actionEndTime = actionStartTime + first->opening_time;
      for (const platform::Handle<Door>& door : doors) {
        if (door) door->OpenDoor();
      }
      break;
    case LockAction::endAction:
      EndRun();
      actionPos_ += 1;
      break;
    case LockAction::cmdBack1pos:
    case LockAction::cmdBack2pos:
    case LockAction::cmdBack3pos:
    case LockAction::cmdBack4pos:
      EndRun();
      actionPos_ -= BackSteps(action);
      break;
    case LockAction::cmdStop:
      stopped = true;
      break;
  }
}

// Names the step to come, not the one under way, as RunDueSteps moves actionPos_ on before it sets
// the label. Commands and positions outside the program give an empty text.
std::string Lock::GetThisActionName() const {
  if (!InProgram(actionPos_)) return {};
  switch (StepAt(actionPos_)) {
    case LockAction::Unlock:
      return T4::LangStr("UNLOCK", "ОТПЕРЕТЬ ЗАМОК");
    case LockAction::Lock:
      return T4::LangStr("LOCK", "ОТКРЫТЬ ЗАМОК");
    case LockAction::Close:
      return T4::LangStr("CLOSE", "ЗАКРЫТЬ");
    case LockAction::Open:
      return T4::LangStr("OPEN", "ОТКРЫТЬ");
    default:
      return {};
  }
}

void Lock::UpdateHandleLabel() {
  if (handleUI) handleUI->SetLabel(GetThisActionName());
}

}  // namespace talvyn
