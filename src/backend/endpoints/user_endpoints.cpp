// The public reads of accounts: a user's row by name or id, the leader board, a user's place, and the id lists.

#include <fmt/format.h>

#include <limits>
#include <string>

#include "backend/endpoints/paging.h"
#include "backend/endpoints/services.h"

namespace backend {

namespace {

constexpr std::int64_t kLeadersPage = 20;  // records of one "display" reply; the game steps "start" by 20
constexpr std::int64_t kMaxId = std::numeric_limits<std::int64_t>::max();

// An account without a picture yields 0, an id that the picture download refuses because it takes
// ids from 1 up.
std::int64_t PictureId(const Account& account) { return account.has_image ? account.id : 0; }

Reply UserImage(Services& services, const Form& form) {
  const auto account = services.accounts.FindByName(form.Text("username").value_or(""));
  // An unknown or absent name still gets status 200 and five fields, the same shape as the row of
  // a found account.
  if (!account) return Reply::Text("0,0,0,0,0");
  return Reply::Text(fmt::format("{},{},{},{},{}", PictureId(*account), account->status, account->id, account->banned,
                                 account->respect));
}

Reply UserInfo(Services& services, const Form& form) {
  // The range is that of the 64-bit type, so negative ids parse too. Only an absent field, text
  // that is no integer or an overflowing number gives a 400; an id without an account goes on to
  // the row with the empty name.
  const auto id = form.Integer("id", std::numeric_limits<std::int64_t>::min(), kMaxId);
  if (!id) return Reply::BadRequest();
  const auto account = services.accounts.FindById(*id);
  if (!account) return Reply::Text(",0,0,0,0");
  return Reply::Text(fmt::format("{},{},{},{},{}", account->name, account->banned, account->has_image ? 1 : 0,
                                 account->status, account->respect));
}

Reply Display(Services& services, const Form& form) {
  const auto start = form.Integer("start", 0, 1'000'000'000);
  if (!start) return Reply::BadRequest();
  std::string records;
  for (const Leader& leader : services.accounts.Leaders(*start, kLeadersPage)) {
    // The separator goes before each record but the first, so the body neither begins nor ends
    // with "&&&", and no leaders give an empty body. Splitting it again relies on names holding
    // neither "|" nor "&".
    if (!records.empty()) records += "&&&";
    records += fmt::format("{}|||{}|||{}|||{}|||{}", leader.place, leader.name, leader.respect, leader.status,
                           leader.picture_id);
  }
  return Reply::Text(std::move(records));
}

Reply UserPlace(Services& services, const Form& form) {
  const auto id = form.Integer("id", std::numeric_limits<std::int64_t>::min(), kMaxId);
  if (!id) return Reply::BadRequest();
  const auto place = services.accounts.Place(*id);
  return Reply::Text(place ? std::to_string(*place) : "");  // no place: the game keeps the one it shows
}

// Here the request chooses the page length, up to kMaxPageLength, whereas Display has a fixed one.
// The reply holds ids alone.
Reply UsersList(Services& services, const Form& form) {
  const auto page = ReadPage(form);
  if (!page) return Reply::BadRequest();
  return Reply::Text(JoinIds(services.accounts.LeaderIds(page->offset, page->count)));
}

}  // namespace

// The handlers keep a reference to the Services object, so it must outlive the endpoints returned
// here.
std::vector<Endpoint> UserEndpoints(Services& s) {
  return {
      {"userimage", Signature::Fields({"username"}), [&s](const Form& form) { return UserImage(s, form); }},
      {"userinfo", Signature::Fields({"id"}), [&s](const Form& form) { return UserInfo(s, form); }},
      {"display", Signature::Word("starthash"), [&s](const Form& form) { return Display(s, form); }},
      {"getuserplace", Signature::Fields({"id"}), [&s](const Form& form) { return UserPlace(s, form); }},
      {"userslist", Signature::Fields({"start", "end"}), [&s](const Form& form) { return UsersList(s, form); }},
  };
}

}  // namespace backend
