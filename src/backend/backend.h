#pragma once
// The web backend: accounts, pictures, the leader board, clans, the room list and the settings document, served
// over HTTPS. Bind() takes the port, Serve() answers until Stop() (from any thread).

#include <memory>
#include <string>

#include "backend/config.h"

namespace backend {

class Backend {
 public:
  // Opens (or makes) the database in the data folder and reads or makes the certificate. Throws on failure.
  explicit Backend(BackendConfig config);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  int Bind();  // the port it listens on; throws when it cannot
  void Serve();
  void Stop();

  const BackendConfig& config() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace backend
