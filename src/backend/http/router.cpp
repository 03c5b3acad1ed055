/*
 * Connects endpoints to the HTTP server. A POST is wrapped in a Form, checked against the
 * endpoint's signature and only then run through Guarded, which turns the expected exceptions into
 * replies; a GET has no digest check. Both end in Send, which copies the reply into the server's
 * response. The server must outlive the router, and the digest check must outlive the routes.
 */
#include "backend/http/router.h"

#include <string>

#include "backend/security/login_throttle.h"
#include "backend/security/password_hash.h"
#include "backend/store/database.h"
#include "platform/log/log.h"

namespace backend {

namespace {

std::string SignedText(const Signature& signature, const Form& form) {
  if (signature.kind == Signature::Kind::kWord) return signature.word;
  std::string text;
  // The order of the signature's fields matters: the client has to join the same texts in the same
  // order for the digests to agree.
  for (const char* field : signature.fields) text += form.Text(field).value_or("");
  return text;
}

bool IsSigned(const DigestCheck& digest, const Signature& signature, const Form& form) {
  const auto hash = form.Text("hash");
  if (!hash) return false;
  if (signature.kind == Signature::Kind::kNewIdToken) return digest.SignsNewId(*hash);
  for (const char* field : signature.fields) {
    // This also means that SignedText finds each field present and its fallback to an empty text
    // is not used from here.
    if (!form.Text(field)) return false;  // an absent field is no empty text
  }
  return digest.Signs(*hash, SignedText(signature, form));
}

void Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  response.set_content(reply.body, reply.content_type.c_str());
}

}  // namespace

// Exceptions of other types are not caught here and pass on to the caller.
Reply Guarded(const char* name, const std::function<Reply()>& work) {
  try {
    return work();
  } catch (const DatabaseError& error) {
    platform::log::Error("{}: {}", name, error.what());
    return Reply{500, "storage failed"};
  } catch (const Overloaded&) {
    return Reply{503, "busy"};
  } catch (const Throttled&) {
    return Reply{429, "wait"};
  }
}

Router::Router(httplib::Server& server, const DigestCheck& digest) : server_(server), digest_(digest) {}

void Router::Post(Endpoint endpoint) {
  // The server's paths are regular expressions: the dot before "php" must be one.
  const std::string path = std::string(kBasePath) + endpoint.name + "\\.php";
  // Capturing this local reference keeps the router itself out of the handler, so the route stays
  // usable after the Router is gone.
  const DigestCheck& digest = digest_;
  server_.Post(path,
               [&digest, endpoint = std::move(endpoint)](const httplib::Request& request, httplib::Response& response) {
                 const Form form(request);
                 if (!IsSigned(digest, endpoint.signature, form)) return Send(Reply::Forbidden(), response);
                 Send(Guarded(endpoint.name, [&] { return endpoint.handle(form); }), response);
               });
}

void Router::Get(const std::string& pattern, std::function<Reply(const httplib::Match&)> handle) {
  server_.Get(std::string(kBasePath) + pattern,
              [handle = std::move(handle)](const httplib::Request& request, httplib::Response& response) {
                // The base path has no groups, so match[1] is the first group of the caller's own
                // pattern.
                Send(Guarded("GET", [&] { return handle(request.matches); }), response);
              });
}

}  // namespace backend
