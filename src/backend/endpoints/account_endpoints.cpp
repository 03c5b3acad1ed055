// The account endpoints: creating, checking, renaming and deleting an account, and the numbers it keeps.

#include <fmt/format.h>
#include <sodium.h>

#include <limits>
#include <string>

#include "backend/endpoints/credentials.h"
#include "backend/endpoints/services.h"
#include "backend/names.h"
#include "backend/store/settings_document.h"
#include "platform/text/md5.h"

namespace backend {

namespace {

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int32_t>::max();  // respect and oss are 32-bit in the game
constexpr int kHighestStatus = 3;
constexpr std::size_t kGeneratedPasswordLength = 10;
constexpr std::string_view kPasswordAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
constexpr int kAutomaticNameTries = 5;

Reply Flag(bool ok) { return Reply::Text(ok ? "1" : "0"); }

std::string GeneratedPassword() {
  std::string password;
  for (std::size_t i = 0; i < kGeneratedPasswordLength; ++i) {
    password += kPasswordAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kPasswordAlphabet.size()))];
  }
  return password;
}

std::string AccountNumbers(const Account& account) {
  return fmt::format("{}|,|{}|,|{}|,|{}|,|{}|,|{}", account.id, account.has_image ? 1 : 0, account.status,
                     account.banned, account.respect, account.oss);
}

// A new account from a name and a password digest; false when the name is taken or either is refused.
bool CreateAccount(Services& services, std::string_view name, std::string_view password_digest) {
  if (!IsAcceptableName(name) || !IsPasswordDigest(password_digest)) return false;
  if (services.accounts.FindByName(name)) return false;  // spares the hash for a taken name
  const auto hash = services.hasher.Hash(password_digest);
  return hash && services.accounts.Create(name, *hash).has_value();
}

// An account with a name of its own and a new password, both sent back once. A player may have taken the
// name "T_User" and the next id already, so the names after it are tried too.
Reply AddUserAuto(Services& services) {
  const std::int64_t next_id = services.accounts.NextId();
  for (int attempt = 0; attempt < kAutomaticNameTries; ++attempt) {
    const std::string name = fmt::format("T_User{}", next_id + attempt);
    if (services.accounts.FindByName(name)) continue;
    const std::string password = GeneratedPassword();
    const auto hash = services.hasher.Hash(platform::Md5Hex(password));
    if (!hash) break;
    if (const auto id = services.accounts.Create(name, *hash)) {
      return Reply::Text(fmt::format("{},{},{}", name, password, *id));
    }
  }
  return Reply::Text("");
}

Reply UserLogin(Services& services, const Form& form) {
  const auto account =
      CheckPassword(services, services.accounts.FindByName(form.Text("username").value_or("")), form.Text("passhash"));
  if (!account) return Reply::Text("Wrong user name or password,Неверное имя пользователя или пароль");
  const auto version = form.Integer("version", 0, kMaxCount);
  const auto settings_version = ReadActiveVersion(services.database);
  if (!version || *version < settings_version) {
    return Reply::Text("Version is out of date. Please update.,Версия устарела. Пожалуйста, обновите.");
  }
  return Reply::Text("1");
}

Reply UpdateUser(Services& services, const Form& form) {
  const auto account = CheckPassword(services, services.accounts.FindByName(form.Text("username_old").value_or("")),
                                     form.Text("passhash_old"));
  const auto new_name = AcceptableName(form, "username_new");
  const auto new_digest = form.Text("passhash_new");
  if (!account || !new_name || !new_digest || !IsPasswordDigest(*new_digest)) return Flag(false);
  const auto hash = services.hasher.Hash(*new_digest);
  return Flag(hash && services.accounts.Rename(account->id, *new_name, *hash));
}

// Sets one number of the account that the request names (by "id" or "username") and proves with "passhash".
Reply SetNumber(Services& services, const Form& form, std::optional<Account> account, AccountStore::Number number,
                const char* field) {
  const auto value = form.Integer(field, 0, kMaxCount);
  if (!value) return Reply::BadRequest();
  account = CheckPassword(services, std::move(account), form.Text("passhash"));
  return Flag(account && services.accounts.SetNumber(account->id, number, *value));
}

std::optional<Account> ById(Services& services, const Form& form) {
  const auto id = form.Integer("id", 1, std::numeric_limits<std::int64_t>::max());
  return id ? services.accounts.FindById(*id) : std::nullopt;
}

std::optional<Account> ByName(Services& services, const Form& form) {
  return services.accounts.FindByName(form.Text("username").value_or(""));
}

// A status may go down or stay for any account; only a privileged account may raise its own. Privilege goes by
// account id alone: a name can be taken by whoever registers it first, or after its owner deleted the profile.
Reply UpdateStatus(Services& services, const Form& form) {
  const auto status = form.Integer("new_status", 0, kHighestStatus);
  if (!status) return Reply::BadRequest();
  const auto account = CheckPassword(services, ByName(services, form), form.Text("passhash"));
  if (!account) return Flag(false);
  // The build names privileged ids as the game's 32-bit ints: a larger id is none of them, not a wrapped one.
  const bool fits = account->id <= std::numeric_limits<int>::max();
  const bool privileged = fits && services.config.privileged.IsPrivilegedId(static_cast<int>(account->id));
  if (*status > account->status && !privileged) return Flag(false);
  return Flag(services.accounts.SetNumber(account->id, AccountStore::Number::kStatus, *status));
}

}  // namespace

std::vector<Endpoint> AccountEndpoints(Services& s) {
  using Number = AccountStore::Number;
  return {
      {"userexists2", Signature::Fields({"username"}),
       [&s](const Form& form) { return Flag(ByName(s, form).has_value()); }},
      {"userlogin", Signature::Fields({"username", "version"}), [&s](const Form& form) { return UserLogin(s, form); }},
      {"adduser", Signature::Fields({"username"}),
       [&s](const Form& form) {
         return Flag(CreateAccount(s, form.Text("username").value_or(""), form.Text("passhash").value_or("")));
       }},
      {"adduserauto", Signature::Nothing(), [&s](const Form&) { return AddUserAuto(s); }},
      {"updateuser", Signature::Fields({"username_old"}), [&s](const Form& form) { return UpdateUser(s, form); }},
      {"delprofile", Signature::Fields({"username"}),
       [&s](const Form& form) {
         const auto account = CheckPassword(s, ByName(s, form), form.Text("passhash"));
         return Flag(account && s.accounts.Delete(account->id));
       }},
      {"tuser", Signature::Fields({"username"}),
       [&s](const Form& form) {
         const auto account = CheckPassword(s, ByName(s, form), form.Text("passhash"));
         return Reply::Text(account ? AccountNumbers(*account) : "0");
       }},
      {"maxid", Signature::NewIdToken(),
       [&s](const Form&) { return Reply::Text(std::to_string(s.accounts.NextId())); }},
      {"getrespect", Signature::Fields({"username"}),
       [&s](const Form& form) {
         const auto account = ByName(s, form);
         return Reply::Text(std::to_string(account ? account->respect : 0));
       }},
      {"setuserrespect", Signature::Fields({"passhash"}),
       [&s](const Form& form) { return SetNumber(s, form, ById(s, form), Number::kRespect, "respect"); }},
      {"setuserrespect2", Signature::Fields({"username"}),
       [&s](const Form& form) { return SetNumber(s, form, ByName(s, form), Number::kRespect, "respect"); }},
      {"setuseross", Signature::Fields({"passhash"}),
       [&s](const Form& form) { return SetNumber(s, form, ById(s, form), Number::kOss, "oss"); }},
      {"updatestatus", Signature::Fields({"username"}), [&s](const Form& form) { return UpdateStatus(s, form); }},
  };
}

}  // namespace backend
