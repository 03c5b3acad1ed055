#pragma once
// A program's main body with a last word for what escapes it: the error is logged and the program exits with
// status 1, rather than ending without a word in std::terminate.

#include <exception>
#include <string_view>
#include <utility>

#include "platform/log/log.h"

namespace platform {

template <class Body>
int GuardedMain(std::string_view program, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (const std::exception& error) {
    log::Error("{}: {}", program, error.what());
  } catch (...) {
    log::Error("{}: stopped by an unknown error", program);
  }
  return 1;
}

}  // namespace platform
