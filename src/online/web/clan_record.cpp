/*
 * Loads a clan row in two stages driven by mode. LoadRecord starts GetInfo, which posts the id,
 * fills in the fields and labels and leaves GettingPicture behind; the next Update sees that and
 * either sets the default picture or starts DownloadPicture. Both ways end in Loaded, whereas a
 * failed or unreadable info reply ends in LoadingError, which Update shows as a red ERROR until
 * another load begins.
 */
#include "online/web/clan_record.h"

#include <utility>

#include "garage/hub/garage.h"
#include "online/web/web_picture.h"
#include "online/web/web_replies.h"
#include "online/web/web_request.h"
#include "platform/http/http_client.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/text.h"

namespace talvyn {

void ClanRecord::Start() {
  if (clanInfoURL.empty()) clanInfoURL = EndpointAddress(world(), "claninfo");
  if (!custom_load) LoadRecord(id);
}

void ClanRecord::LoadRecord(int clan_id) {
  id = clan_id;
  mode = ClanRecordMode::LoadingInfo;
  clan_has_image = 0;
  StartRoutine(GetInfo(clan_id));
}

platform::Routine ClanRecord::GetInfo(int clan_id) {
  // LoadRecord may be called before Start has filled in the address, so it is checked here as
  // well.
  if (clanInfoURL.empty()) clanInfoURL = EndpointAddress(world(), "claninfo");
  const std::string id_text = std::to_string(clan_id);
  WebForm form;
  form.Add("hash", RequestHash(world(), id_text)).Add("id", id_text);
  const std::shared_ptr<platform::HttpTransfer> transfer = SendPost(world(), clanInfoURL, std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  const platform::HttpReply& reply = transfer->reply();
  const std::optional<ClanInfo> clan = reply.ok ? ParseClanInfoReply(reply.body) : std::nullopt;
  if (!clan) {
    mode = ClanRecordMode::LoadingError;
    co_return;
  }
  clan_name = clan->name;
  clan_description = clan->description;
  clan_freeenter = clan->freeenter;
  clan_admin = clan->admin;
  clan_has_image = clan->has_image;
  if (lbClanName) {
    // The exchange hands back the saved colour and empties name_color_, so a later error saves the
    // colour afresh.
    if (name_color_) lbClanName->color = *std::exchange(name_color_, std::nullopt);
    lbClanName->SetText(clan_name);
  }
  if (lbClanDescription) lbClanDescription->SetText(clan_description);
  mode = ClanRecordMode::GettingPicture;
}

void ClanRecord::Update() {
  if (mode == ClanRecordMode::LoadingError) return ShowError();
  if (mode != ClanRecordMode::GettingPicture) return;
  if (clan_has_image <= 0) {
    SetDefaultTexture();
    return;
  }
  // The mode moves on before the routine starts, otherwise the next Update would start a second
  // download.
  mode = ClanRecordMode::LoadingPictureById;
  StartRoutine(DownloadPicture(id));
}

void ClanRecord::ShowError() {
  if (!lbClanName) return;
  // Update comes here again and again while the error lasts; saving just once keeps the red from
  // being stored as the name's own colour.
  if (!name_color_) name_color_ = lbClanName->color;
  lbClanName->color = {1, 0, 0, 1};
  lbClanName->SetText("ERROR");
}

void ClanRecord::SetDefaultTexture() {
  mode = ClanRecordMode::LoadingPictureById;
  if (clanImage) clanImage->texture = DefaultPicture();
  RefreshImage();
  mode = ClanRecordMode::Loaded;
}

platform::Routine ClanRecord::DownloadPicture(int clan_id) {
  // The default picture stands until the clan's own replaces it, and stays when none comes.
  if (clanImage) clanImage->texture = DefaultPicture();
  tex = NewPictureTexture(kPictureSize, false);
  // The routine keeps its own hold on the texture, so it fills the one it made even if tex is
  // replaced during the wait.
  const std::shared_ptr<platform::Texture> picture = tex;
  const std::shared_ptr<platform::HttpTransfer> transfer = SendGet(world(), ClanImageAddress(world(), clan_id));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  if (LoadPicture(transfer->reply(), *picture) && clanImage) clanImage->texture = picture;
  RefreshImage();
  mode = ClanRecordMode::Loaded;
}

std::shared_ptr<platform::Texture> ClanRecord::DefaultPicture() {
  return GarageDefaultPicture(world(), &garage::no_clan_avatar, kDefaultPicture);
}

void ClanRecord::RefreshImage() {
  if (!clanImage) return;
  platform::Object& shown = clanImage->object();
  shown.SetActive(false);
  shown.SetActive(true);
}

}  // namespace talvyn
