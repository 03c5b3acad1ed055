#pragma once
// A lock of a room map: it works its doors by a small program, a list of door actions (unlock, lock, close,
// open) and commands that end a run or jump back in the list. A tap on its on-screen handle (or the key B on a
// desktop) runs the program from where it stands to the next end of a run; an online lock tells the room
// server, which has the other players' copies run the same steps. Between runs the handle shows what the next
// tap will do.
//
// A program is map data: each run ends with `endAction` before the last entry or loops back with a back
// command. A position outside the program, received or reached, stops the run, and a loop of commands that
// never reaches a door action stops the lock with an error, rather than hang the game. Without the handle
// template or a camera (the room server's copy of the map) the lock runs its program all the same.

#include <cstdint>
#include <string>
#include <vector>

#include "online/room/map_object_links.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class Door;
class ScreenHandleUI;

class Lock : public platform::Component, public RoomLock {
 public:
  enum class LockAction {
    Unlock = 0,
    Lock = 1,
    Close = 2,
    Open = 3,
    endAction = 4,
    cmdBack1pos = 5,
    cmdBack2pos = 6,
    cmdBack3pos = 7,
    cmdBack4pos = 8,
    cmdStop = 9,
  };
  enum class LockOnlineMode { Online = 0, Local = 1 };

  static constexpr double kAntiSpamInterval = 0.2;  // s: a switch sooner after the last one counts for nothing
  static constexpr const char* kSwitchKey = "B";

  static bool isCommandAction(LockAction action) { return action >= LockAction::endAction; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Begins a run from the current position; with DontRetranslate the room server is not told.
  void Switch(bool DontRetranslate);
  // RoomLock: a run that another player began at `actionPos`.
  void DoActionAtPos(int actionPos, bool DontRetranslate) override;
  void DoAction(LockAction action);
  // The caption of the step at the current position: what the next run begins with.
  std::string GetThisActionName() const;
  void UpdateHandleLabel() override;
  void CreateHandleUI();
  void SetUniqueId();

  int id() const override { return id_; }
  int actionPos() const override { return actionPos_; }
  // RoomLock: the position a room's answer gives; one outside the program is not taken.
  void SetActionPos(int actionPos) override;

  // --- Set by the template ---
  std::vector<platform::Handle<Door>> doors;
  std::vector<LockAction> program;
  LockOnlineMode OnlineMode = LockOnlineMode::Online;

  platform::Handle<ScreenHandleUI> handleUI;
  bool stopped = false;  // final: the lock no longer switches
  bool isPlaying = false;
  double actionStartTime = 0;  // s of the game clock: the switch that began the current run
  double actionEndTime = 0;    // s of the game clock: the next step waits for it
  // s of the game clock; the very first switch always counts.
  double lastActionTime_AntiSpam = -kAntiSpamInterval;
  platform::Handle<platform::Component> networkManager;  // a RoomLockChannel, for online locks

 private:
  bool InProgram(int position) const { return position >= 0 && position < static_cast<int>(program.size()); }
  LockAction StepAt(int position) const { return program[static_cast<std::size_t>(position)]; }
  bool CommandDue() const { return InProgram(actionPos_) && isCommandAction(StepAt(actionPos_)); }
  void RunDueSteps();
  // Counts a command of this frame's steps; false once they go round in a loop.
  bool CountCommand();
  void EndRun() {
    isPlaying = false;
    actionEndTime = actionStartTime;
  }
  void StopOutsideProgram();
  double Now() const;

  std::int32_t id_ = 0;        // the scene-stable id
  int actionPos_ = 0;          // the step the next frame or run takes
  int commands_in_a_row_ = 0;  // of this frame's steps
};

}  // namespace talvyn
