#pragma once
// The pages of the id lists: "start" (the first index, from 0) and "end" (one past the last).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/http/form.h"

namespace backend {

struct Page {
  std::int64_t offset = 0;
  std::int64_t count = 0;
};

constexpr std::int64_t kMaxPageLength = 64;  // the game asks for 8 (lists) or 20 (leaders) at a time

// Empty when "start" or "end" is missing or not a range; a long range is cut to kMaxPageLength.
std::optional<Page> ReadPage(const Form& form);

// Ids joined by ",".
std::string JoinIds(const std::vector<std::int64_t>& ids);

}  // namespace backend
