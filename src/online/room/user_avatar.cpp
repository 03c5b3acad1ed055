/*
 * Ties one plate to one player by id. InitAvatar looks up the camera, canvas, car and user row by
 * name; UpdateAvatar fills in picture, name and status and sets init. Until then LateUpdate does
 * nothing; afterwards it scales, places and shows or hides the plate, and destroys it once the
 * followed transform is gone.
 */
#include "online/room/user_avatar.h"

#include <algorithm>

#include "core/helpers/t4.h"
#include "core/ui/animated_sprite.h"
#include "core/ui/canvas_ext.h"
#include "online/room/plate_text.h"
#include "online/web/room_player_objects.h"
#include "online/web/user_record.h"
#include "platform/log/log.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};
constexpr float kOutlineWidth = 2;  // canvas units

}  // namespace

void UserAvatar::InitAvatar(int id_) {
  platform::World& game = world();
  size = game.settings().GetFloat(kSizeKey, 1);
  if (platform::Object* eye = game.Find("Cam")) cam = &eye->transform();
  if (platform::Object* screen = game.Find("Canvas")) canvas = screen->GetComponent<platform::Canvas>();
  object().SetName(room_objects::Name(room_objects::kPlate, id_));
  id = id_;
  rt = &platform::RectTransform::Of(object());
  if (canvas) transform().SetParent(&canvas->transform(), false);
  if (platform::Object* car = game.Find(room_objects::Name(room_objects::kCar, id_))) carpos = &car->transform();
  one = {1, 1, 1};
  one_3 = {0.3f, 0.3f, 0.3f};
  if (auto* row = game.Find<UserRecord>(room_objects::Name(room_objects::kRow, id_))) {
    row->SetAutoUpdateAvatar(this);
  } else {
    platform::log::Info("roomplayer_{} not found!", id_);
  }
  if (!init) transform().SetLocalScale(glm::vec3(size));
}

// Lends the caller's row to the shared update through row_, which spares the search by name. The
// pointer is cleared right afterwards because the row is borrowed for this call alone.
void UserAvatar::UpdateAvatar(const UserRecord& row) {
  row_ = &row;
  UpdateAvatar();
  row_ = nullptr;
}

void UserAvatar::SetPicture(std::shared_ptr<platform::Texture> picture) {
  if (imgUser && picture) imgUser->texture = std::move(picture);
}

void UserAvatar::UpdateAvatar() {
  platform::World& game = world();
  const UserRecord* row = row_ ? row_ : game.Find<UserRecord>(room_objects::Name(room_objects::kRow, id));
  if (imgUser) {
    imgUser->texture = row && row->imgUser && row->imgUser->texture
                           ? row->imgUser->texture
                           : game.resources().Load<platform::Texture>(kDefaultPicture);
    if (auto* aspect = imgUser->object().GetComponent<AutoAspectRatio>()) aspect->UpdateAspectRatio(0);
  }
  // Without a row the last known name is passed in, while the picture and status fall back to
  // their defaults.
  user_name = PlateName(game, id, row ? row->username : user_name);
  if (lbUsername) lbUsername->SetText(user_name);
  user_status = row ? row->user_status : 0;
  if (imgHalo) T4::SetImageFromStatus(*imgHalo, user_status);
  if (lbUsername) {
    lbUsername->settings.outlineWidth = user_status > 0 ? kOutlineWidth : 0;
    if (user_status > 0) lbUsername->settings.outlineColor = T4::GetStatusColor(user_status);
  }
  init = true;
  img = imgUser ? &imgUser->object() : nullptr;
  username = lbUsername ? &lbUsername->object() : nullptr;
}

// Blends linearly from one to one_3: at 100 m b is 0.5, which gives 1 - 0.7 * 0.5 = 0.65. The
// clamp keeps the scale at 1 behind the camera and at 0.3 past kFarthest.
glm::vec3 UserAvatar::ScaleAt(float distance) const {
  const float b = std::clamp(distance / kFarthest, 0.0f, 1.0f);
  return one + (one_3 - one) * b;
}

void UserAvatar::LateUpdate() {
  if (!init) return;
  if (!carpos) {
    init = false;
    world().Destroy(object());
    return;
  }
  if (!cam) return;
  // In the camera's own space z is the distance straight ahead, so a car off to the side counts by
  // its depth, and one behind gives a negative z that ShownAt rejects.
  localpos = cam->InverseTransformPoint(carpos->position());
  transform().SetLocalScale(ScaleAt(localpos.z));
  const bool shown = ShownAt(localpos.z);
  platform::SetActiveIfAny(img, shown);
  platform::SetActiveIfAny(username, shown);
  if (shown && canvas && rt) {
    rt->SetAnchoredPosition(CanvasExt::WorldToCanvas(*canvas, carpos->position() + kUp * kLift,
                                                     platform::RenderScene::Of(world()).mainCamera()));
  }
}

void UserAvatar::SetFollowed(platform::Transform& followed) { carpos = &followed; }

// Builds on the stored user_name, not on the label's present text, so repeated calls do not pile
// up places.
void UserAvatar::SetTextWithPlace(const std::string& place) {
  if (!lbUsername) return;
  lbUsername->SetText(PlateText(place, user_name));
}

}  // namespace talvyn
