#pragma once
// What the rewarded-video service needs of the garage: the name of the account logged in on this device. The
// garage's component on the object "garage" implements it.

#include <string>

namespace talvyn {

class LoggedInAccount {
 public:
  virtual ~LoggedInAccount() = default;
  // "" when nobody is logged in.
  virtual std::string loggedInAccountName() const = 0;
};

}  // namespace talvyn
