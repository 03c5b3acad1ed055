/*
 * Fills a leader board row at once from ready-made texts and places it by its number, then fetches
 * the avatar in a coroutine. FastLoad drives the rest: it sets the place that SortSibling later
 * relies on, and shows the default picture before starting any download.
 */
#include "online/web/user_record_simple.h"

#include "garage/hub/garage.h"
#include "online/web/user_record.h"
#include "online/web/web_picture.h"
#include "online/web/web_request.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "platform/math/number_parse.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

void UserRecordSimple::FastLoad(const std::string& place, const std::string& username, const std::string& points,
                                int picture_id, int /*is_admin*/) {
  if (lbPlace) lbPlace->SetText(place);
  if (lbUsername) lbUsername->SetText(username);
  if (lbUserPts) lbUserPts->SetText(points);
  // A place that is no number becomes 0, while the label still shows the text as given.
  place_ = platform::ParseInt(place).value_or(0);
  // The default picture stands until a downloaded one replaces it, and stays when none comes.
  SetDefaultTexture();
  if (picture_id != 0) LoadUserImageTexture(picture_id);
  // Place 1 sits at y = 48 - 48 = 0 and place 3 at 48 - 144 = -96, so later places go downwards.
  transform().SetLocalPosition({0, kRowHeight - kRowHeight * static_cast<float>(place_), 0});
}

void UserRecordSimple::SetDefaultTexture() {
  if (imgUser) imgUser->texture = GarageDefaultPicture(world(), &garage::no_avatar, UserRecord::kDefaultPicture);
}

void UserRecordSimple::LoadUserImageTexture(int picture_id) { StartRoutine(DownloadPicture(picture_id)); }

platform::Routine UserRecordSimple::DownloadPicture(int picture_id) {
  const std::string address = UserImageAddress(world(), picture_id);
  platform::log::Info("imageURL: {}", address);
  tex = NewPictureTexture(UserRecord::kPictureSize, true);
  // Holds this download's texture through the wait, whatever tex points to by then.
  const std::shared_ptr<platform::Texture> picture = tex;
  const std::shared_ptr<platform::HttpTransfer> transfer = SendGet(world(), address);
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (!LoadPicture(transfer->reply(), *picture) || !imgUser) co_return;
  imgUser->texture = picture;
  FitAspect(*imgUser, *picture);
}

// Sibling indices start at 0 and places at 1. Call it after FastLoad, which sets the place.
void UserRecordSimple::SortSibling() { transform().SetSiblingIndex(place_ - 1); }

}  // namespace talvyn
