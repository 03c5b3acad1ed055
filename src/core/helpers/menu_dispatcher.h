#pragma once
// A menu scene's hub: the garage (object "garage") and the factory mission menu (object "factory"), which the
// higher layers implement. Every menu button of those scenes hands its command string to it.

#include <string_view>

namespace talvyn {

class MenuDispatcher {
 public:
  virtual ~MenuDispatcher() = default;
  virtual void ButonClick(std::string_view command) = 0;
};

}  // namespace talvyn
