#pragma once
// The fields of one request, URL-encoded or multipart alike.

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Form {
 public:
  explicit Form(const httplib::Request& request) : request_(request) {}

  // The field's text; empty when the request has no such field.
  std::optional<std::string_view> Text(const char* name) const;
  // A decimal integer (with an optional "-") within [min, max]; empty when absent or anything else.
  std::optional<std::int64_t> Integer(const char* name, std::int64_t min, std::int64_t max) const;
  // The bytes of a file part.
  std::optional<std::string_view> File(const char* name) const;

  const std::string& sender() const { return request_.remote_addr; }

 private:
  const httplib::Request& request_;
};

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);

}  // namespace backend
