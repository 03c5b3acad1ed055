/*
 * Checks a password digest against an account under the throttle, and filters name fields by the
 * name rules.
 */
#include "backend/endpoints/credentials.h"

#include <string>

#include "backend/names.h"

namespace backend {

std::optional<Account> CheckPassword(Services& services, std::optional<Account> account,
                                     std::optional<std::string_view> password_digest) {
  if (!account || !password_digest || !IsPasswordDigest(*password_digest)) return std::nullopt;
  const std::string key = std::to_string(account->id);
  // Begin counts the attempt as failed before the digest is compared; only Succeeded clears that
  // count, so the early return after Verify leaves it standing.
  if (!services.throttle.Begin(key)) throw Throttled();
  if (!services.hasher.Verify(account->password_hash, *password_digest)) return std::nullopt;
  services.throttle.Succeeded(key);
  return account;
}

std::optional<std::string_view> AcceptableName(const Form& form, const char* field) {
  const auto name = form.Text(field);
  if (!name || !IsAcceptableName(*name)) return std::nullopt;
  return name;
}

}  // namespace backend
