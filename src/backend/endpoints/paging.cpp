/*
 * Turns a request's index range into an offset and a capped count, and writes id lists as text.
 */
#include "backend/endpoints/paging.h"

#include <algorithm>

namespace backend {

namespace {
constexpr std::int64_t kMaxIndex = 1'000'000'000;
}  // namespace

std::optional<Page> ReadPage(const Form& form) {
  const auto start = form.Integer("start", 0, kMaxIndex);
  const auto end = form.Integer("end", 0, kMaxIndex);
  if (!start || !end || *end < *start) return std::nullopt;
  // start 10 and end 200 give offset 10 and count 64; equal bounds give a count of 0.
  return Page{*start, std::min(*end - *start, kMaxPageLength)};
}

std::string JoinIds(const std::vector<std::int64_t>& ids) {
  std::string text;
  for (const std::int64_t id : ids) {
    if (!text.empty()) text += ',';
    text += std::to_string(id);
  }
  return text;
}

}  // namespace backend
