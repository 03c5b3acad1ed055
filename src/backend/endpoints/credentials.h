#pragma once
// The password check that every endpoint which changes an account makes: the digest must be well formed, the
// account must not be waiting after failed checks, and the digest must match the account's stored hash.

#include <optional>
#include <string_view>

#include "backend/endpoints/services.h"

namespace backend {

// The account when `password_digest` is its password's digest; empty otherwise (also for no account). Throws
// Throttled while the account must wait, before anything is changed.
std::optional<Account> CheckPassword(Services& services, std::optional<Account> account,
                                     std::optional<std::string_view> password_digest);

// A request's text fields that take part in the replies' records must pass the name rules.
std::optional<std::string_view> AcceptableName(const Form& form, const char* field);

}  // namespace backend
