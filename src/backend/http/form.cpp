/*
 * Finds the fields of a request and parses integers strictly. Integer builds on Text and
 * ParseInteger, so an absent field and a malformed one both come back empty. The views returned
 * point into the request and must not outlive it.
 */
#include "backend/http/form.h"

#include <charconv>

namespace backend {

std::optional<std::string_view> Form::Text(const char* name) const {
  // A parameter wins over a multipart part of the same name.
  if (const auto found = request_.params.find(name); found != request_.params.end()) return found->second;
  // A multipart form carries its text fields as parts without a file name.
  if (const auto found = request_.files.find(name); found != request_.files.end() && found->second.filename.empty()) {
    return found->second.content;
  }
  return std::nullopt;
}

std::optional<std::int64_t> Form::Integer(const char* name, std::int64_t min, std::int64_t max) const {
  const auto text = Text(name);
  return text ? ParseInteger(*text, min, max) : std::nullopt;
}

std::optional<std::string_view> Form::File(const char* name) const {
  const auto found = request_.files.find(name);
  if (found == request_.files.end()) return std::nullopt;
  return found->second.content;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must use up the whole text: "12a" yields 12 but stops at the "a" and is refused, and a
  // number beyond 64 bits sets the error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace backend
