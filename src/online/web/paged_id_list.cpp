#include "online/web/paged_id_list.h"

#include "online/web/clan_record.h"
#include "online/web/user_record.h"
#include "online/web/web_replies.h"
#include "online/web/web_request.h"
#include "platform/http/http_client.h"
#include "platform/log/log.h"
#include "platform/math/number_parse.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/slider.h"

namespace talvyn {

void PagedIdList::Start() {
  start = 0;
  getListCount = 0;
  end_of_list = kNoEnd;
  if (idsListURL.empty()) idsListURL = EndpointAddress(world(), endpoint());
}

void PagedIdList::LoadList() {
  loading = true;
  loadRecCount = kPageSize;
  end = start + kPageSize;
  StartRoutine(RequestPage());
}

void PagedIdList::OnScrollChange() {
  if (loading || !sbar || sbar->value() != 1.0f) return;
  start += loadRecCount;
  if (start + loadRecCount < end_of_list) LoadList();
}

platform::Routine PagedIdList::RequestPage() {
  if (idsListURL.empty()) idsListURL = EndpointAddress(world(), endpoint());
  WebForm form;
  form.Add("hash", RequestHash(world(), fmt::format("{}{}", start, end)))
      .Add("start", std::int64_t{start})
      .Add("end", std::int64_t{end});
  const std::shared_ptr<platform::HttpTransfer> transfer = SendPost(world(), idsListURL, std::move(form));
  platform::wait::Awaiter arrived = platform::wait::Transfer(transfer);
  co_await arrived;
  // A failed request reads as an empty page, which ends the list.
  ShowPage(transfer->reply().body);
}

void PagedIdList::ShowPage(std::string_view reply) {
  ++getListCount;
  platform::log::Info("getListCount={}", getListCount);
  const std::vector<std::string_view> ids = SplitIdList(reply);
  if (ids.empty()) end_of_list = start + 1;
  const std::size_t shown = std::min(ids.size(), static_cast<std::size_t>(std::max(loadRecCount, 0)));
  for (std::size_t i = 0; i < shown; ++i) {
    const std::optional<int> id = platform::ParseInt(ids[i]);
    if (!id) {
      platform::log::Warning("{}: skipped an entry that is no id", endpoint());
      continue;
    }
    platform::Object* row = world().Instantiate(recordPrefab, grid);
    if (!row) continue;
    row->SetName(fmt::format("{}{}", start, i));
    row->SetActive(true);
    LoadRow(*row, *id);
  }
  loading = false;
  loaded_end = start + loadRecCount;
}

namespace {
void LoadUserRow(platform::Object& row, int id) {
  if (auto* user = row.GetComponent<UserRecord>()) user->LoadRecord(id);
}
}  // namespace

void LeadersList::LoadRow(platform::Object& row, int id) { LoadUserRow(row, id); }
void ClanUsersList::LoadRow(platform::Object& row, int id) { LoadUserRow(row, id); }
void SearchList::LoadRow(platform::Object& row, int id) { LoadUserRow(row, id); }

void ClansList::LoadRow(platform::Object& row, int id) {
  if (auto* clan = row.GetComponent<ClanRecord>()) clan->LoadRecord(id);
}

}  // namespace talvyn
