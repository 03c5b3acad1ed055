#pragma once
// Puts the endpoints on an HTTP server: the path of each, the digest check before it, a guard against bodies
// whose size is not known before they are read, and one log line per request that names no field.

#include <httplib.h>

#include <functional>
#include <regex>
#include <vector>

#include "backend/http/endpoint.h"
#include "backend/security/digest.h"

namespace backend {

constexpr std::size_t kMaxBodyBytes = (1 << 20) + (64 << 10);  // a 1 MiB picture with its form around it
constexpr const char* kBasePath = "/talvyn4/";

// Only sets the server up: the routes it makes refer to the server and the digest check, not to the router.
class Router {
 public:
  Router(httplib::Server& server, const DigestCheck& digest);

  void Post(Endpoint endpoint);
  // A plain GET below the base path; `pattern` is a regular expression for the rest of the path.
  void Get(const std::string& pattern, std::function<Reply(const httplib::Match&)> handle);

 private:
  httplib::Server& server_;
  const DigestCheck& digest_;
};

// Runs one endpoint's work; a storage failure becomes a 500 and is logged without the request's fields, too many
// password checks at once a 503, an account that must wait after failed checks a 429.
Reply Guarded(const char* name, const std::function<Reply()>& work);

}  // namespace backend
