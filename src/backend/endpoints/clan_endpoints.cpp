// The clan lists and the user search. The game's lists send only "start" and "end"; a page that means one clan or
// one search adds "id" (the clan) or "username" (a part of the name), and without them the lists hold every
// clan member or every user.

#include <fmt/format.h>

#include <limits>

#include "backend/endpoints/paging.h"
#include "backend/endpoints/services.h"

namespace backend {

namespace {

constexpr std::int64_t kMaxId = std::numeric_limits<std::int64_t>::max();

Reply ClanInfo(Services& services, const Form& form) {
  const auto id = form.Integer("id", std::numeric_limits<std::int64_t>::min(), kMaxId);
  if (!id) return Reply::BadRequest();
  const auto clan = services.clans.Find(*id);
  if (!clan) return Reply::Text("");
  return Reply::Text(fmt::format("{},{},{},{},{}", clan->name, clan->description, clan->free_enter, clan->admin,
                                 clan->has_image ? 1 : 0));
}

template <class Lookup>
Reply IdList(const Form& form, Lookup&& lookup) {
  const auto page = ReadPage(form);
  if (!page) return Reply::BadRequest();
  return Reply::Text(JoinIds(lookup(*page)));
}

}  // namespace

std::vector<Endpoint> ClanEndpoints(Services& s) {
  const auto list_signature = Signature::Fields({"start", "end"});
  return {
      {"claninfo", Signature::Fields({"id"}), [&s](const Form& form) { return ClanInfo(s, form); }},
      {"clanslist", list_signature,
       [&s](const Form& form) {
         return IdList(form, [&](const Page& page) { return s.clans.Ids(page.offset, page.count); });
       }},
      {"clanusers", list_signature,
       [&s](const Form& form) {
         std::optional<std::int64_t> clan;
         if (form.Text("id")) {
           clan = form.Integer("id", 1, kMaxId);
           if (!clan) return Reply::BadRequest();
         }
         return IdList(form, [&](const Page& page) { return s.clans.MemberIds(clan, page.offset, page.count); });
       }},
      {"searchusers", list_signature,
       [&s](const Form& form) {
         const auto part = form.Text("username").value_or("");
         return IdList(form, [&](const Page& page) { return s.accounts.SearchIds(part, page.offset, page.count); });
       }},
  };
}

}  // namespace backend
