// The leader page: the backend's leader board in pages of places, one row per place, and the player's own
// place above them.
#include <algorithm>
#include <string>

#include "garage/hub/garage.h"
#include "online/pages/online_pages.h"
#include "online/web/kor_server.h"
#include "online/web/user_record.h"
#include "online/web/user_record_simple.h"
#include "online/web/web_replies.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

namespace {

constexpr float kLeaderRowStep = 48;  // canvas units from one place's row to the next

std::string RowName(const std::string& place) { return place + ".Player"; }

}  // namespace

void OnlinePages::RefreshLeaders() {
  if (RefreshingLeaders) return;
  KorServer* client = server();
  if (!client) return;
  RefreshingLeaders = true;
  loadedLeaders = true;
  const platform::Transform* content = ContentLeaders ? &ContentLeaders->transform() : nullptr;
  if (content && content->childCount() > 0) {
    const auto& last = platform::RectTransform::Of(content->child(content->childCount() - 1).object());
    // The last row is near the visible part: ask for the places after it.
    if (ContentLeaders->anchoredPosition().y + last.anchoredPosition().y > kLeaderNextPageEdge) {
      LeadersListStartPos += kLeaderPageStep;
    }
  }
  // A failed request says so on the page, and lets the page ask again.
  StartRoutine(client->DisplayLeaders(LeadersListStartPos, Later(&OnlinePages::WriteServerTextToLeaders),
                                      [target = platform::Handle<OnlinePages>(*this)] {
                                        if (!target) return;
                                        target->RefreshingLeaders = false;
                                        platform::SetActiveIfAny(target->lbLeadersError, true);
                                      }));
}

void OnlinePages::WriteServerTextToLeaders() {
  platform::SetActiveIfAny(lbLeadersError, false);
  const KorServer* client = server();
  if (client && ContentLeaders) {
    int last_place = 0;
    for (const LeaderRecord& record : ParseLeaderRecords(client->DisplayText)) {
      last_place = std::max(last_place, record.placeNumber);
      if (ContentLeaders->transform().Find(RowName(record.place))) continue;  // that place is shown already
      AddLeaderRecord(record.place, record.username, record.points, record.image_id, record.is_admin);
    }
    for (UserRecordSimple* row : ContentLeaders->object().GetComponentsInChildren<UserRecordSimple>(true)) {
      row->SortSibling();
    }
    // The scrolled content is as tall as the rows it holds.
    const float height = kLeaderRowStep * static_cast<float>(last_place);
    if (height > ContentLeaders->sizeDelta().y) ContentLeaders->SetSizeDelta({ContentLeaders->sizeDelta().x, height});
  }
  RefreshingLeaders = false;
}

platform::Object* OnlinePages::AddLeaderRecord(const std::string& place, const std::string& username,
                                               const std::string& points, int picture_id, int is_admin) {
  if (!ContentLeaders) return nullptr;
  platform::Object* row = world().Instantiate(LeaderRecordPrefab, &ContentLeaders->transform());
  if (!row) return nullptr;
  row->SetName(RowName(place));
  row->SetActive(true);
  if (auto* simple = row->GetComponent<UserRecordSimple>())
    simple->FastLoad(place, username, points, picture_id, is_admin);
  return row;
}

void OnlinePages::GetUserPlace() {
  KorServer* client = server();
  if (!client || !userRecord) return;
  StartRoutine(client->ieGetUserPlace(userRecord->userid, Later(&OnlinePages::UpdateUserPlace)));
}

void OnlinePages::UpdateUserPlace() {
  const KorServer* client = server();
  if (!client || !lbUserPlace) return;
  const std::string place = std::to_string(client->userplace);
  lbUserPlace->SetText(lang() == "EN" ? "(You place: " + place + ")" : "(Ваше место: " + place + ")");
}

}  // namespace talvyn
