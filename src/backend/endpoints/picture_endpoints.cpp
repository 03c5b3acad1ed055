// The pictures: a user uploads one for the account; anyone fetches a user's or a clan's picture by its id. The
// picture's address takes digits only, so no request names a file.

#include <limits>

#include "backend/endpoints/credentials.h"
#include "backend/endpoints/services.h"
#include "backend/http/form.h"
#include "backend/security/png_check.h"

namespace backend {

namespace {

Reply AddImage(Services& services, const Form& form) {
  const auto png = form.File("fileUpload");
  if (!png || !IsAcceptablePng(*png)) return Reply{415, "0"};
  const auto account =
      CheckPassword(services, services.accounts.FindByName(form.Text("username").value_or("")), form.Text("passhash"));
  return Reply::Text(account && services.accounts.SetPicture(account->id, *png) ? "1" : "0");
}

template <class Store>
Reply Download(Store& store, const httplib::Match& match) {
  const auto id = ParseInteger(match[1].str(), 1, std::numeric_limits<std::int64_t>::max());
  const auto png = id ? store.Picture(*id) : std::nullopt;
  return png ? Reply::Png(*png) : Reply::NotFound();
}

}  // namespace

std::vector<Endpoint> PictureEndpoints(Services& s) {
  return {
      {"addimage", Signature::Fields({"username"}), [&s](const Form& form) { return AddImage(s, form); }},
  };
}

void AddPictureDownloads(Router& router, Services& s) {
  router.Get(R"(images/userimage([0-9]{1,18})\.png)",
             [&s](const httplib::Match& match) { return Download(s.accounts, match); });
  router.Get(R"(images/clanimage([0-9]{1,18})\.png)",
             [&s](const httplib::Match& match) { return Download(s.clans, match); });
}

}  // namespace backend
