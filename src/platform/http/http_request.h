#pragma once
// One HTTP request as the game asks for it, and what came back. A GET carries no fields; a form post carries its
// fields URL-encoded, or as a multipart form when it also carries a file part.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FormField {
  std::string name;
  std::string value;  // UTF-8 text
};

struct FilePart {
  std::string field;        // the form field's name ("fileUpload")
  std::string fileName;     // the name the server is told ("screenShot.png")
  std::string contentType;  // "image/png"
  std::vector<std::uint8_t> bytes;
};

struct HttpRequest {
  enum class Method { kGet, kPost };

  Method method = Method::kGet;
  std::string url;
  std::vector<FormField> fields;  // a post's fields, in the order they are sent
  std::optional<FilePart> file;   // makes a post a multipart form

  static HttpRequest Get(std::string url) { return {Method::kGet, std::move(url), {}, std::nullopt}; }
  static HttpRequest Post(std::string url, std::vector<FormField> fields, std::optional<FilePart> file = {}) {
    return {Method::kPost, std::move(url), std::move(fields), std::move(file)};
  }
};

struct HttpReply {
  // The transfer ended with a 2xx status. Otherwise the request failed: no connection, a refused certificate,
  // the time limit, a reply over the size bound, or an HTTP error status; a failed reply carries no body.
  bool ok = false;
  int status = 0;     // the HTTP status, 0 when none arrived
  std::string error;  // why it failed, for the log; empty when ok
  std::string body;   // the reply's bytes
};

}  // namespace platform
