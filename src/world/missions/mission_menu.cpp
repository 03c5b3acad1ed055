#include "world/missions/mission_menu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/helpers/game_pages.h"
#include "core/ui/ui_pages.h"
#include "core/ui/ui_theme_manager.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/graphics/text.h"
#include "world/level/driving_progress.h"
#include "world/missions/factory_database.h"
#include "world/missions/factory_mission.h"
#include "world/missions/stored_mission.h"

namespace talvyn {

namespace {

constexpr float kSlidesPerSecond = 5;  // a slide out or back takes 0.2 s
// The showcase camera's orbit: an idle spin, and so many degrees a second for each unit of finger or key input,
// which dies away at this rate.
constexpr float kIdleSpin = 3;  // degrees/s
constexpr float kSpinPerInput = 7;
constexpr float kStillInput = 0.001f;
constexpr float kInputDecay = 2;  // 1/s
// How high the camera may stand: its tilt stops at these, and its height is held to the wider range.
constexpr float kHighestTilt = 4, kLowestTilt = 1.2f;       // m
constexpr float kHighestCamera = 6, kLowestCamera = -1.3f;  // m
constexpr const char* kGarageScene = "garage";

using Page = MissionMenu::Page;

void OpenPage(MissionMenu& menu, std::string_view address) { menu.world().device().OpenUrl(address); }

}  // namespace

// --- Start ---

void MissionMenu::Start() {
  mission = StoredFactoryMission(world().settings());
  lang = world().plainSettings().GetString("Lang", "EN");
  FindShowcase();
  if (!fDb) fDb = world().Find<FactoryDatabase>(FactoryDatabase::kObjectName);
  // From here until "exit" the game is in factory mode: the mission levels read it.
  world().settings().SetBool("FactoryMode", true);
  CaptionStartButton();
  FadeMode(Page::Menu);
}

void MissionMenu::FindShowcase() {
  auto find = [this](const char* name) -> platform::Transform* {
    platform::Object* found = world().Find(name);
    return found ? &found->transform() : nullptr;
  };
  cam = find("Cam");
  camPos = find("CamPos");
  CarStartPos = find("CarPos");
  CamPivot = find("CamPivot");
}

void MissionMenu::CaptionStartButton() {
  if (mission >= FactoryMission::kMissionCount) {
    if (btnStart) btnStart->SetActive(false);
    return;
  }
  if (!buttonMissionText) return;
  const std::string level = std::to_string(mission + 1);
  buttonMissionText->SetText(lang == "EN" ? "(LEVEL " + level + ")" : "(УРОВЕНЬ " + level + ")");
}

// --- Commands ---

void MissionMenu::ButonClick(std::string_view command) {
  struct Command {
    std::string_view word;
    void (MissionMenu::*run)();
  };
  // Tested in this order; a command that matches no word does nothing.
  static constexpr std::array<Command, 10> kCommands{{
      {"start", &MissionMenu::StartMission},
      {"options", &MissionMenu::ShowOptions},
      {"console", &MissionMenu::ShowConsole},
      {"back", &MissionMenu::ShowMenu},
      {"exit", &MissionMenu::Exit},
      {"VK", &MissionMenu::OpenVk},
      {"Youtube", &MissionMenu::OpenVideos},
      {"twitter", &MissionMenu::OpenTwitter},
      {"korvanta", &MissionMenu::OpenMakerSite},
      {"theme", &MissionMenu::NextTheme},
  }};
  for (const Command& row : kCommands) {
    if (row.word == command) (this->*row.run)();
  }
}

void MissionMenu::StartMission() {
  const FactoryMissionDescription* record = fDb ? fDb->Mission(mission) : nullptr;
  if (!record) return;
  world().settings().SetBool("FactoryMode", true);
  FadeToScene(world(), record->level);
}

void MissionMenu::ShowOptions() { FadeMode(Page::Options); }
void MissionMenu::ShowConsole() { FadeMode(Page::Console); }
void MissionMenu::ShowMenu() { FadeMode(Page::Menu); }

// On the console the way out leads back to the menu; anywhere else it leaves factory mode for the garage.
void MissionMenu::Exit() {
  if (mode == Page::Console) {
    FadeMode(Page::Menu);
    return;
  }
  world().settings().SetBool("FactoryMode", false);
  FadeToScene(world(), kGarageScene);
}

void MissionMenu::OpenVk() { OpenPage(*this, kVkPage); }
void MissionMenu::OpenVideos() { OpenPage(*this, kVideoChannel); }
void MissionMenu::OpenTwitter() { OpenPage(*this, kTwitterPage); }
void MissionMenu::OpenMakerSite() { OpenPage(*this, kMakerSite); }

void MissionMenu::NextTheme() {
  if (auto* themes = world().Find<UIThemeManager>(UIThemeManager::kObjectName)) themes->NextTheme();
}

// --- Pages ---

void MissionMenu::FadeMode(Page page) {
  newMode = page;
  slide = {.modeout = 0, .modeoutdelta = 1, .switching_mode = true};
}

void MissionMenu::UpdateSlide(float frame_time) {
  if (!slide.switching_mode) return;
  slide.modeout += slide.modeoutdelta * frame_time * kSlidesPerSecond;
  if (slide.modeoutdelta > 0 && slide.modeout > 1) {
    slide.modeoutdelta = -1;
    SwitchMode(newMode);
  } else if (slide.modeoutdelta < 0 && slide.modeout < 0) {
    slide = {};
  }
}

void MissionMenu::SwitchMode(Page page) {
  if (page == mode) return;
  struct Shown {
    Page page;
    bool menu, options, console;
  };
  // The info page has no page of its own and leaves them as they are.
  static constexpr std::array<Shown, 3> kPages{{
      {Page::Menu, true, false, false},
      {Page::Options, false, true, false},
      {Page::Console, false, false, true},
  }};
  for (const Shown& row : kPages) {
    if (row.page == page) SetGUIConfig(row.menu, row.options, false, row.console);
  }
  mode = page;
}

void MissionMenu::SetGUIConfig(bool menu, bool options, bool /*back: no page of its own*/, bool console) {
  if (!PageHidden) return;
  if (trMenu) PageHidden->Show(*trMenu, menu);
  if (trOptionsPnl) PageHidden->Show(*trOptionsPnl, options);
  if (trConsole) PageHidden->Show(*trConsole, console);
}

// --- Showcase camera ---

void MissionMenu::Update() {
  const float frame_time = world().time().deltaTime;
  ReadOrbitInput();
  Orbit(frame_time);
  UpdateSlide(frame_time);
}

void MissionMenu::ReadOrbitInput() {
  const platform::Input& input = world().input();
  if (input.GetKey("W")) dy += 1;
  if (input.GetKey("S")) dy -= 1;
  if (input.GetKey("A")) dx -= 1;
  if (input.GetKey("D")) dx += 1;
  for (const platform::Touch& touch : input.touches()) {
    if (std::abs(touch.deltaPosition.x) > std::abs(dx)) dx = touch.deltaPosition.x;
    if (std::abs(touch.deltaPosition.y) > std::abs(dy)) dy = touch.deltaPosition.y;
  }
}

void MissionMenu::Orbit(float frame_time) {
  if (!CamPivot || !camPos) return;
  const float spin = std::abs(dx) < kStillInput ? kIdleSpin * frame_time : kSpinPerInput * dx * frame_time;
  CamPivot->Rotate(glm::vec3(0, spin, 0), platform::Space::kWorld);
  y = camPos->position().y;
  if ((y < kHighestTilt && dy < 0) || (dy > 0 && y > kLowestTilt)) {
    CamPivot->Rotate(glm::vec3(-kSpinPerInput * dy * frame_time, 0, 0), platform::Space::kSelf);
  }
  SetCamPos();
  const float decay = 1 - kInputDecay * frame_time;
  dx *= decay;
  dy *= decay;
}

void MissionMenu::SetCamPos() {
  if (!cam || !camPos || !CamPivot) return;
  y = std::clamp(camPos->position().y, kLowestCamera, kHighestCamera);
  const glm::vec3 at = camPos->position();
  cam->SetPosition({at.x, y, at.z});
  cam->LookAt(CamPivot->position());
}

}  // namespace talvyn
