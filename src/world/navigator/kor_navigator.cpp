/*
 * Turns the car's place and heading into a moving map window, an arrow and two texts. Start runs
 * once and in a fixed order: the level name must be known before its picture is looked up, and the
 * children found before the level's needle angle is set. Only when BindLevel succeeds does
 * running_ become true, and until then Update does nothing. Each frame, MoveWindow works out the
 * four corners in uvs and uvp, and PlaceServiceIcon reads uvp to set the icon. Missing scene
 * objects leave null handles, which the later steps test and skip.
 */
#include "world/navigator/kor_navigator.h"

#include <cmath>

#include "core/helpers/t4.h"
#include "platform/math/number_format.h"
#include "platform/math/rotation.h"
#include "platform/math/rounding.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/level/game_control.h"
#include "world/sky/sky.h"

namespace talvyn {

namespace {

constexpr float kMsToKmh = 3.6f;
constexpr float kTextPeriod = 1;  // s between updates of the speed and the clock
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr float kOnlineArrowOffset = 1;  // degrees: the arrow's offset on the room maps
// The highway with no route point of its own shows its neighbour's picture.
constexpr const char* kUnreachedLevel = "way12";
constexpr const char* kUnreachedLevelPicture = "way11";

// Null when the path leads nowhere, so callers must test the result.
template <class T>
T* Child(platform::Transform& root, const char* path) {
  platform::Transform* found = root.Find(path);
  return found ? found->object().GetComponent<T>() : nullptr;
}

}  // namespace

std::string NavigatorClock(float day_time) {
  int hours = static_cast<int>(std::floor(day_time));
  // Rounding can give a full 60: 23.995 has 59.7 minutes left, which becomes 60, is carried to
  // hour 24 and wraps to "00:00". The carry therefore comes before the wrap.
  int minutes = platform::RoundToInt((day_time - static_cast<float>(hours)) * kMinutesPerHour);
  if (minutes >= kMinutesPerHour) {
    minutes -= kMinutesPerHour;
    ++hours;
  }
  hours %= kHoursPerDay;
  return platform::FormatNumber(hours, "00") + ":" + platform::FormatNumber(minutes, "00");
}

std::string NavigatorSpeed(glm::vec3 velocity) {
  // The length takes in vertical movement too; 10 m/s in any direction shows "36".
  return std::to_string(platform::RoundToInt(glm::length(velocity) * kMsToKmh));
}

void KorNavigator::Start() {
  pos = &transform();
  car = &transform().root();
  online = T4::IsOnline();
  if (online) {
    // The controller sits on the car's root; without one, netshadow stays false and the navigator
    // goes on as the player's own.
    if (auto* controller = car->object().GetComponent<AxisCarController>()) netshadow = controller->netshadow;
    if (netshadow) return;  // another player's copy shows nothing of ours
  }
  ChooseLevel();
  Calibrate();
  ShowPicture();
  FindParts();
  const bool russian = world().plainSettings().GetString("Lang", "RU") == "RU";
  running_ = BindLevel(russian);
}

void KorNavigator::ChooseLevel() {
  if (online) {
    // Without a garage hub the name already in levelname stays.
    if (auto* source = world().Find<OnlineMapSource>("garage")) levelname = source->OnlineMapName();
  } else {
    levelname = world().sceneName().empty() ? debugLevel : world().sceneName();
  }
}

void KorNavigator::Calibrate() {
  platform::Object* zero = world().Find("ZeroRef");
  platform::Object* far = world().Find("NavRef");
  ZeroRef = zero ? &zero->transform() : nullptr;
  NavRef = far ? &far->transform() : nullptr;
  // With a point missing on the first call, kx and kz keep their 0 and MoveWindow leaves the
  // picture still.
  if (!ZeroRef || !NavRef) return;
  // The factors are slopes between the two points: x scales of 0.2 at 0 m and 0.6 at 1000 m give a
  // kx of 0.0004 per metre.
  x0 = ZeroRef->position().x;
  z0 = ZeroRef->position().z;
  x1 = NavRef->position().x;
  z1 = NavRef->position().z;
  // Two points on one line north-south or east-west calibrate nothing in the other direction.
  kx = x1 != x0 ? (NavRef->localScale().x - ZeroRef->localScale().x) / (x1 - x0) : 0;
  kz = z1 != z0 ? (NavRef->localScale().z - ZeroRef->localScale().z) / (z1 - z0) : 0;
}

void KorNavigator::ShowPicture() {
  // Has to come before the path is built from the name.
  if (levelname == kUnreachedLevel) levelname = kUnreachedLevelPicture;
  platform::Transform* screen_object = transform().Find(kScreen);
  screen = screen_object ? screen_object->object().GetComponent<platform::MeshRenderer>() : nullptr;
  if (!screen) return;
  // A scene without a map of its own (the garage, the dynamometer) leaves the screen as it is.
  const std::string path = "Materials/" + levelname + "navi";
  if (world().resources().HasAsset<platform::Material>(path)) {
    mat = world().resources().Load<platform::Material>(path);
    screen->SetSharedMaterial(mat);
  }
  mesh = screen->sharedMesh;
  // uvd and uvp hold exactly four corners, so a mesh of another size is dropped and its picture
  // never moves.
  if (!mesh || mesh->uv().size() != uvd.size()) {
    mesh = nullptr;
    return;
  }
  uvs = mesh->uv();
  // km is applied here and again in MoveWindow: at 0.5, a corner at 1 lies 0.5 from the middle, is
  // kept as 0.25 and used as 0.125, so the window is a quarter of the picture wide.
  for (std::size_t i = 0; i < uvd.size(); ++i) uvd[i] = (uvs[i] - glm::vec2(0.5f)) * km;
}

void KorNavigator::FindParts() {
  platform::Transform& self = transform();
  if (platform::Transform* here = self.Find(kHere)) here->object().SetActive(true);
  compass = self.Find(kArrow);
  compass_n = self.Find(kNorth);
  service_icon = self.Find(kServiceIcon);
  if (platform::Object* station = world().Find("AservicePos")) {
    AServicePos = station->transform().position();
  } else {
    // PlaceServiceIcon takes an x of 0 to mean no station and returns early, so the icon has to be
    // hidden here.
    AServicePos = glm::vec3(0);
    if (service_icon) service_icon->object().SetActive(false);
  }
  if (compass) {
    if (auto* arrow = compass->object().GetComponent<platform::MeshRenderer>()) arrow->SetEnabled(true);
  }
}

bool KorNavigator::BindLevel(bool russian) {
  auto* level = world().Find<GameControl>(GameControl::kObjectName);
  if (!level) {
    object().SetActive(false);
    return false;
  }
  // The later assignment wins: online play uses its own offset even on a level that reverses the
  // arrow.
  if (level->reverse_player_arrow) pky = 0;
  if (online) pky = kOnlineArrowOffset;
  if (auto* caption = Child<platform::TextMesh>(transform(), kCaptionText)) {
    caption->SetText(russian ? level->caption_ru : level->caption_en);
  }
  // The sky is looked up only here, so setting show_txt after Start brings no texts: UpdateTexts
  // returns while sky is null.
  if (show_txt) {
    tms = Child<platform::TextMesh>(transform(), kSpeedText);
    tmt = Child<platform::TextMesh>(transform(), kTimeText);
    body = car->object().GetComponent<platform::Rigidbody>();
    sky = world().Find<Sky>("Sky");
    if (compass_n) compass_n->SetLocalEulerAngles({0, level->north_angle, 0});
  }
  return true;
}

void KorNavigator::Update() {
  if (!running_) return;
  // Lets the two calibration points be moved while the level runs.
  if (debug) Calibrate();
  MoveWindow();
  if (compass) compass->SetLocalEulerAngles({0, pky + car->eulerAngles().y, 0});
  UpdateTexts();
}

void KorNavigator::MoveWindow() {
  // The corner loop below divides by kx and kz, so a zero in either must stop here.
  if (!ZeroRef || !mesh || kx == 0 || kz == 0) return;
  const glm::vec3 here = pos->position();
  x = here.x;
  z = here.z;
  const glm::vec3 zero_scale = ZeroRef->localScale();
  mx = zero_scale.x + x * kx;
  mz = -zero_scale.z - z * kz;
  for (std::size_t i = 0; i < uvd.size(); ++i) {
    uvs[i] = uvd[i] * km + glm::vec2(mx, mz);
    uvp[i] = {(uvs[i].x - zero_scale.x) / kx + x0, (-zero_scale.z - uvs[i].y) / kz + z0};
  }
  PlaceServiceIcon();
  mesh->SetUv(uvs);
}

void KorNavigator::PlaceServiceIcon() {
  if (AServicePos.x == 0 || !service_icon) return;
  const glm::vec2 across = uvp[1] - uvp[0];
  // A window with no width or height would divide by zero below.
  if (across.x == 0 || across.y == 0) return;
  // Gives the station's share of the way from corner 0 to corner 1, then scales it to the screen.
  // Halfway, 0.5 * 0.159 - 0.0795 = 0 puts the icon in the middle; at corner 0 it would stand at
  // -0.0795, past the reach of 0.07, so it is hidden shortly before the window's edge.
  const glm::vec2 place = (glm::vec2(AServicePos.x, AServicePos.z) - uvp[0]) / across * kIconSpan + kIconOffset;
  six = place.x;
  siy = place.y;
  const bool inside = std::abs(six) <= kIconReach.x && std::abs(siy) <= kIconReach.y;
  service_icon->object().SetActive(inside);
  if (inside) service_icon->SetLocalPosition({six, siy, service_icon->localPosition().z});
}

void KorNavigator::UpdateTexts() {
  const float now = static_cast<float>(world().time().timeSinceLevelLoad);
  // Without a sky the speed is not refreshed either. As l_update_time starts at 0, the first texts
  // come once the level clock has passed one second.
  if (!show_txt || now - l_update_time <= kTextPeriod || !sky) return;
  if (tms && body) tms->SetText(NavigatorSpeed(body->velocity()));
  if (tmt) tmt->SetText(NavigatorClock(sky->DayTime));
  l_update_time = now;
}

}  // namespace talvyn
