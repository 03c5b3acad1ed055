#include "online/web/user_record.h"

#include "core/helpers/t4.h"
#include "core/helpers/t4c.h"
#include "online/web/user_plate.h"
#include "online/web/web_picture.h"
#include "online/web/web_request.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {

UserPlate* PlateOf(const platform::Handle<platform::Component>& plate) {
  return plate ? dynamic_cast<UserPlate*>(plate.get()) : nullptr;
}

}  // namespace

void UserRecord::Awake() {
  if (userImageURL.empty()) userImageURL = EndpointAddress(world(), "userimage");
  if (userInfoURL.empty()) userInfoURL = EndpointAddress(world(), "userinfo");
  if (updateUserStatus.empty()) updateUserStatus = EndpointAddress(world(), "updatestatus");
}

void UserRecord::Start() {
  const std::string lang = world().plainSettings().GetString("Lang", "EN");
  if (lang == "EN") error_name = "<color=#ff0000>Error</color>";
  if (lang == "RU") error_name = "<color=#ff0000>Ошибка</color>";
  if (custom_load) return;
  mode = UserRecordMode::LoadingInfo;
  user_image_id = 0;
  StartRoutine(GetInfoByName(nullptr, nullptr));
}

void UserRecord::Update() {
  switch (mode) {
    case UserRecordMode::ShowForBan: {
      const float now = static_cast<float>(world().time().time);
      if (!selected || now - last_flicker_time <= kFlickerPeriod) break;
      if (flickerImage) flickerImage->color = flickering ? platform::Color{1, 1, 1, 1} : platform::Color{1, 0, 0, 1};
      flickering = !flickering;
      last_flicker_time = now;
      break;
    }
    case UserRecordMode::LoadingError:
      SetTxtUserNameTo(error_name);
      break;
    case UserRecordMode::GettingPicture:
      if (user_image_id >= 1) {
        mode = UserRecordMode::LoadingPictureById;
        StartRoutine(DownloadPicture(user_image_id));
      }
      SetDefaultTexture();  // shown while the download runs
      if (imgHalo) T4::SetImageFromStatus(*imgHalo, user_status);
      break;
    default:
      break;
  }
}

// --- Loading ---

void UserRecord::LoadRecord(int id) {
  userid = id;
  mode = UserRecordMode::LoadingInfo;
  user_image_id = 0;
  StartRoutine(GetInfoById());
}

void UserRecord::LoadRecord(std::string name, Action success, Action failure) {
  username = std::move(name);
  mode = UserRecordMode::LoadingInfo;
  user_image_id = 0;
  StartRoutine(GetInfoByName(std::move(success), std::move(failure)));
}

void UserRecord::LoadRecordSimple(int id, std::string name, const Action& success, const Action& /*failure*/) {
  userid = id;
  username = std::move(name);
  mode = UserRecordMode::Loaded;
  user_image_id = 0;
  offlinemode = true;
  SetTxtUserNameTo(username);
  SetDefaultTexture();
  if (success) success();
}

void UserRecord::LoadRecordOffline(std::string name, const Action& success, const Action& /*failure*/) {
  username = std::move(name);
  mode = UserRecordMode::Loaded;
  user_image_id = 0;
  offlinemode = true;
  SetDefaultTexture();
  SetTxtUserNameTo(username);
  if (success) success();
}

void UserRecord::InvokeLoadRecord(int id) {
  userid = id;
  user_image_id = 0;
  if (offlinemode) return;
  mode = UserRecordMode::LoadingInfo;
  constexpr float kDelay = 1;  // s
  Invoke([this] { StartGetUserInfoById(); }, kDelay);
}

void UserRecord::StartGetUserInfoById() { StartRoutine(GetInfoById()); }

void UserRecord::SetFromTUser(int id, int has_image, int admin, int banned_value, int respect_value,
                              const std::string& name) {
  userid = id;
  user_image_id = id * has_image;
  is_admin = user_status = admin;
  banned = banned_value;
  respect = respect_value;
  username = name;
  SetTxtUserNameTo(name);
  ShowStatus(admin);
  mode = UserRecordMode::GettingPicture;
}

// --- Showing ---

void UserRecord::ShowStatus(int status) {
  if (imgHalo) imgHalo->object().SetActive(status > 0);
  if (status <= 0) {
    if (outline) outline->settings.outlineWidth = 0;
    return;
  }
  const platform::Color color = T4::GetStatusColor(status);
  if (outline) {
    outline->settings.outlineWidth = kOutlineWidth;
    outline->settings.outlineColor = color;
  }
  if (imgHalo) {
    imgHalo->texture = ResourcePicture(world(), kHaloPicture);
    imgHalo->color = color;
  }
}

void UserRecord::SetDefaultTexture() {
  mode = UserRecordMode::LoadingPictureById;
  if (imgUser) imgUser->texture = ResourcePicture(world(), kDefaultPicture);
  if (imgHalo) imgHalo->texture = ResourcePicture(world(), kHaloPicture);
  LoadedStep();
}

void UserRecord::LoadedStep() {
  mode = UserRecordMode::Loaded;
  RefreshPlates();
}

void UserRecord::RefreshPlates() {
  if (UserPlate* plate = PlateOf(autoUpdateAvatar)) plate->UpdateAvatar(*this);
  if (UserPlate* plate = PlateOf(autoUpdateAvatar3D)) plate->UpdateAvatar(*this);
}

void UserRecord::SetAutoUpdateAvatar(platform::Component* plate) {
  autoUpdateAvatar = plate;
  if (mode == UserRecordMode::Loaded || mode == UserRecordMode::Stopped) {
    if (UserPlate* linked = PlateOf(autoUpdateAvatar)) linked->UpdateAvatar(*this);
  }
}

void UserRecord::SetAutoUpdateAvatar3D(platform::Component* plate) {
  autoUpdateAvatar3D = plate;
  if (mode == UserRecordMode::Loaded || mode == UserRecordMode::Stopped) {
    if (UserPlate* linked = PlateOf(autoUpdateAvatar3D)) linked->UpdateAvatar(*this);
  }
}

void UserRecord::SetTxtUserNameTo(const std::string& text) {
  const std::string shown = T4C::HtmlTagFontSizeLimit(text);
  for (platform::Text* label : txtUsername) {
    if (label) label->SetText(shown);
  }
}

void UserRecord::SortSibling() {
  platform::Transform& own = transform();
  const int index = own.siblingIndex();
  if (index <= 0 || !own.parent()) return;
  auto* before = own.parent()->child(index - 1).object().GetComponent<UserRecord>();
  if (before && RoomProgress > before->RoomProgress) own.SetSiblingIndex(index - 1);
}

void UserRecord::ShowScore(int score) {
  platform::Transform* parent = transform().parent();
  platform::RectTransform* parent_rect = parent ? parent->object().GetComponent<platform::RectTransform>() : nullptr;
  for (platform::Text* label : txtScore) {
    if (!label) continue;
    label->SetText(std::to_string(score));
    if (!parent_rect) continue;
    platform::RectTransform& rect = label->rectTransform();
    const float width = label->PreferredSize().x;
    rect.SetAnchoredPosition({parent_rect->rect().width - width, rect.anchoredPosition().y});
  }
}

}  // namespace talvyn
