/*
 * Installs the check that runs before routing and the log line for each request. Refusal decides
 * from the headers alone: an empty result lets the request go on to its route, while a reply is
 * sent at once and ends the handling.
 */
#include "backend/http/request_guard.h"

#include "backend/http/form.h"
#include "backend/http/reply.h"
#include "backend/http/router.h"
#include "platform/log/log.h"

namespace backend {

namespace {

constexpr int kLengthRequired = 411;
constexpr int kPayloadTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;

std::optional<Reply> Refusal(const httplib::Request& request) {
  // The header's presence is enough, whatever encoding it names.
  if (request.has_header("Transfer-Encoding")) return Reply{kLengthRequired, "a body needs its length"};
  if (request.has_header("Content-Encoding") && request.get_header_value("Content-Encoding") != "identity") {
    return Reply{kUnsupportedMediaType, "no compressed bodies"};
  }
  if (request.has_header("Content-Length")) {
    // The upper bound is 1,114,112 bytes. A negative or unreadable length comes back empty as well
    // and gets the same 413.
    const auto length = ParseInteger(request.get_header_value("Content-Length"), 0, kMaxBodyBytes);
    if (!length) return Reply{kPayloadTooLarge, "body too large"};
  }
  return std::nullopt;
}

}  // namespace

void GuardRequests(httplib::Server& server) {
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    const auto refusal = Refusal(request);
    if (!refusal) return httplib::Server::HandlerResponse::Unhandled;
    response.status = refusal->status;
    response.set_content(refusal->body, refusal->content_type.c_str());
    // The refused body may still be unread on this connection, so the client is told not to send
    // another request over it.
    response.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Handled;
  });
  // The path alone, never the query or the body: those may hold digests.
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    platform::log::Info("{} {} {} {}", request.remote_addr, request.method, request.path, response.status);
  });
}

}  // namespace backend
