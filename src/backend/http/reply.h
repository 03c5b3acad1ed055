#pragma once
// What an endpoint answers: a status and a body, plain text unless it is a picture.

#include <string>
#include <utility>

namespace backend {

struct Reply {
  int status = 200;
  std::string body;
  std::string content_type = "text/plain; charset=utf-8";

  static Reply Text(std::string body) { return Reply{200, std::move(body)}; }
  static Reply Png(std::string bytes) { return Reply{200, std::move(bytes), "image/png"}; }
  static Reply BadRequest() { return Reply{400, "bad request"}; }
  static Reply Forbidden() { return Reply{403, "refused"}; }
  static Reply NotFound() { return Reply{404, "not found"}; }
};

}  // namespace backend
