#pragma once
// What the web backend client hands on to the garage's account and room pages, which live a layer higher. The
// pages' component on the scene object "garage" implements it; where the scene has none, the step is skipped.

#include <cstdint>
#include <string>

namespace talvyn {

class Tuser;

class AccountPages {
 public:
  virtual ~AccountPages() = default;
  // "userexists2": the raw reply ("1" when the name is taken; empty after a failure).
  virtual void SetUsernameResult(const std::string& reply) = 0;
  // "updateuser" and "delprofile": non-zero when done, 0 after a refusal or a failure.
  virtual void UpdateUserLast(int updated) = 0;
  virtual void DeleteUserDataLast(int deleted) = 0;
  // "maxid": the highest user id, -1 after a failed request.
  virtual void ReceivedMaxId(std::int64_t id) = 0;
  // "addroom" answered "1".
  virtual void AddedRoomOk() = 0;
  // "adduser" answered "1": the account exists; the page moves on to the login.
  virtual void AddedUserOk() = 0;
  // The garage's account record (`user`).
  virtual Tuser& accountUser() = 0;
};

}  // namespace talvyn
